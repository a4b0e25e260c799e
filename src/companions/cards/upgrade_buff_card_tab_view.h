#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/component.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/states/state_manager.h"

namespace asteron {

class BuffCardCharacterUIInfo;
class BuffCardGradeUIInfo;
class BuffCardInfo;
class BuffCardUIInfo;
class CommonCharToggleGroup;

/// The buff cards' page of the upgrade popup: a hero is picked at the side, and one of its cards at the bottom.
class UpgradeBuffCardTabView : public Component, public IState {
    COMPONENT(UpgradeBuffCardTabView, Component);

public:
    /// By card id.
    using Gains = OrderedMap<std::string, int>;

    /// The page of the open upgrade popup; none unless it is the one that shows.
    static Ref<UpgradeBuffCardTabView> Shown();
    /// Redraws the open upgrade popup's dots of that hero's toggle and of the card tab.
    static void RefreshNotices(const std::string& heroKey);

    /// Always starts on the main hero.
    void Enter() override;
    void Execute() override {}
    void Exit() override;

    /// Redraws the hero and the cards that are shown.
    void Refresh();
    void UpdateNotiByCharacter(const Row<CharacterData>& hero);
    void MoveTweenGradeUIByEnchantAll(const Gains& levels);
    void MoveTweenGradeUIByCombineAll(const Gains& copies);

    void OnBuffCardCollectionPopupClick();
    void OnToolTipPowerClick();

    Ref<BuffCardUIInfo> buffCardUIInfo;

private:
    static bool OnRefreshNoti(const Row<CharacterData>& hero);

    void Init(const std::shared_ptr<BuffCardInfo>& card);
    void InitToggleInfo();
    /// Shows that card and the other cards of its hero.
    void ShowHero(const std::shared_ptr<BuffCardInfo>& card);
    void ShowGrade(const std::string& grade);
    void RefreshGradeButtons();
    void ShowGains(const Gains& gains, void (BuffCardGradeUIInfo::*show)(int));
    void OnEnterToggleInfo(Upgrade::CharacterType type);

    /// None while the selected hero is not owned.
    Row<PlayerCharacterData> curSelectCharData;

    Ref<BuffCardCharacterUIInfo> buffCardCharacterUIInfo;
    std::vector<Ref<BuffCardGradeUIInfo>> buffCardGradeUIInfoList;
    Ref<CommonCharToggleGroup> charToggleGroup;
};

}  // namespace asteron
