#pragma once

#include <vector>

#include "engine/layout/prefab.h"
#include "items/model/equip_manager.h"
#include "items/model/equip_utility.h"
#include "ui/states/state_manager.h"

namespace asteron {

class EquipFilterInfo;
class EquipItemView;
class RecyclingList;
class Text;

/// The sub-tab of common equipment: the cards of one part, with an overview of its grades beside them.
class CommonEquipTabView : public Component, public IState {
    COMPONENT(CommonEquipTabView, Component);

public:
    static constexpr Equip::PartsType DEFAULT_EQUIP_FILTER = Equip::PartsType::glove;

    void Init();
    /// Makes the part buttons; once, after `Init`.
    void Apply();

    /// Always starts on the gloves.
    void Enter() override;
    void Execute() override {}
    void Exit() override;

private:
    const EquipInfoList& Items() const;

    /// Both redraw everything: the first reloads the list, the second leaves its cards where they are.
    void Refresh();
    void Adjust();
    void AdjustCards();
    void AdjustAroundCards();
    void AdjustEnchant(const Row<EquipInfo>& made);
    void ShowCards();
    void ConnectCard(EquipItemView& card);
    void RefreshFilters();
    void SetTeamPower();
    void UpdateAllButton();
    void OnFilterInfoClick(Equip::PartsType part);
    void LeaveFilter();

    bool LevelUp(const Ref<EquipItemView>& card, const Row<EquipInfo>& item);
    Routine CoLevelUp(Ref<EquipItemView> card, Row<EquipInfo> item);
    void OnLevelBtnClick(const Ref<EquipItemView>& card, const Row<EquipInfo>& item);
    void OnLevelBtnUnClick();
    void On100LvUpBtnClick(const Row<EquipInfo>& item);
    void OnShow100LvBtn(const Ref<EquipItemView>& card);
    void OnClose100LvBtn();
    void OnEnchantBtnClick(const Row<EquipInfo>& item);
    void OnAllEnchantBtnClick();

    // common_equip_requests.cpp
    void OnEquipBtnClick(const Row<EquipInfo>& item);
    void OnEquip(const Row<EquipInfo>& item);
    void OnAllQuickEquipBtnClick();
    void OnCharEquipGachaClick(const Row<EquipInfo>& item);
    Routine CoEquip(Row<EquipInfo> item);
    Routine CoUnEquip(Row<EquipInfo> item);
    Routine CoSequenceEquip(EquipInfoList queue);
    Routine CoCharEquipGacha(Row<CharacterEquipData> data, Row<EquipInfo> item);
    void ShowWornChange();

    // common_equip_navigation.cpp
    void ShowOverview();
    void OnEquipUnitClick(const Row<EquipInfo>& click);
    std::vector<Ref<EquipItemView>> VisibleCards() const;
    Routine CoNavigation(int delta, Row<EquipInfo> nav, Row<EquipInfo> click);
    Routine CoNavigationQuick(Row<EquipInfo> nav, Row<EquipInfo> click);
    Routine CoApproach(Row<EquipInfo> nav, Row<EquipInfo> click, float factor);
    void MoveList(float distance);
    void Focus(const Row<EquipInfo>& item);
    void StopNavigation() { coNavigation.Stop(); }

    Prefab filterInfoPrefab;
    Ref<Node> filterInfoRoot;
    Ref<RecyclingList> cardList;
    Ref<RecyclingList> overviewList;
    Ref<Text> teamPowerText;
    Ref<Text> allEnchantBtnText;
    Ref<Node> allBtnObj;
    /// The layer over the list, and its node that takes a card's lifted button of a hundred levels.
    Ref<Node> go100LvUpBtnGroup;
    Ref<Node> go100LvUpBtnRoot;

    std::vector<Ref<EquipFilterInfo>> equipFilterInfo;
    Equip::PartsType curFilterType = DEFAULT_EQUIP_FILTER;
    /// The card whose button is lifted.
    Ref<EquipItemView> curItemUI;
    bool isPress = false;
    bool isAllEnchant = false;
    RoutineHandle coLevelUp;
    RoutineHandle coNavigation;
};

}  // namespace asteron
