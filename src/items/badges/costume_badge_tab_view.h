#pragma once

#include <string>
#include <vector>

#include "core/store/row.h"
#include "engine/layout/prefab.h"
#include "ui/states/state_manager.h"

namespace asteron {

class CostumeBadgeBingoGroupInfo;
class CostumeBadgeParentInfo;
class OptimizePool;
class ScrollView;
class Text;

/// The badge tab: the costumes with their badges, and the bingo board that fills the selected slot. While a board runs,
/// the selection stays on that board's slot.
class CostumeBadgeTabView : public Component, public IState {
    COMPONENT(CostumeBadgeTabView, Component);

public:
    void Init();
    /// Builds the rows anew, and redraws the board and the totals.
    void Refresh();

    /// Opens the guide until the tutorial's reward has been taken.
    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }

    /// None when no costume is listed.
    Ref<CostumeBadgeParentInfo> SelectBadgeParentInfo() const;
    int SelectedBadgeSlotId() const { return selectedBadgeSlotId; }
    /// Moves the list to the selected row.
    void OnDragScroll();

private:
    void InitCostumeList();
    void Select(const std::string& playerCostumeId, int slot);
    void RefreshBadgeParentAll();
    void OnBingoTutorial();
    Routine CoBingoTutorial();
    void OnBonusBadgeInfoClick();

    Ref<CostumeBadgeBingoGroupInfo> bingoGroupInfo;
    Ref<Text> badgeTotalValueText;
    Ref<Text> descText;
    Ref<ScrollView> scroll;
    Ref<Node> badgeParentGroupRectTr;
    Prefab defaultBadgeParentInfo;

    Ref<OptimizePool> goPool;
    std::vector<Ref<CostumeBadgeParentInfo>> badgeParentInfoSet;
    std::string selectedPlayerCostumeId;
    int selectedBadgeSlotId = 0;
};

}  // namespace asteron
