#pragma once

#include <string>
#include <vector>

#include "base/subscription.h"
#include "heroes/upgrade/hero_growth.h"
#include "heroes/upgrade/upgrade_char_tab_view.h"

namespace asteron {

class LayoutGroup;
class Response;
class StatRowView;

/// The stat rows and the level, jump and grade-up buttons of the selected hero. Its routines run on the page.
class UpgradeCharTabView::CharUpgradeGroup : public Component {
    COMPONENT(CharUpgradeGroup, Component);

public:
    /// From `Init` to `Destroy` it redraws at every change of the wallet.
    void Init(const Ref<UpgradeCharTabView>& page);
    void Destroy() { wealthSubscription.Cancel(); }

    void Apply(const Row<PlayerCharacterData>& hero);
    void RefreshForUnLock() { SetActive(false); }
    void RefreshUI();

    void OnStatUpgradeDown(int index);
    void OnStatUpgradeUp();
    void OnAllStatUpgradeDown();
    void OnAllStatUpgradeUp();
    void OnLvUpClick() { RaiseLevels(&HeroGrowth::LevelUp); }
    void OnLvUp10Click() { RaiseLevels(&HeroGrowth::LevelUpTen); }
    void OnUpgradeJumpClick() { RaiseLevels(&HeroGrowth::Jump); }
    void OnStarUpgradeClick();

private:
    HeroGrowth Growth() const;
    StatRowView& RowOf(int index) const;

    // The drawing: char_upgrade_panel.cpp
    void DrawLevelUpButton(const HeroGrowth& growth);
    void DrawTenLevelButton(const HeroGrowth& growth);
    void DrawAllStatButton(const HeroGrowth& growth);
    void DrawGradeUpButton(const HeroGrowth& growth);
    void DrawJump(const HeroGrowth& growth);
    void SetPosUIGroupByHyang(bool isOverSixGrade);

    // The buying: char_upgrade_group.cpp
    Routine CoStatUpgrade(int index);
    Routine CoAllStatUpgrade();
    void StatUpgradeComplete(const HeroGrowth& growth, int index);
    void RaiseLevels(bool (HeroGrowth::*purchase)() const);
    Routine CoStarUpgrade(std::string heroId);
    void ShowNewGrade(const std::string& heroId);
    void AnnounceGrowth();
    void EndPress();
    void StopUpgradeDirections();
    void PlayUpgradeSFX();

    /// In the layout's order, which is attack, the critical stats, hp and the super-critical stats.
    std::vector<Ref<StatRowView>> statGroupObjs;
    Ref<LayoutGroup> statGroupGrid;
    Ref<Node> allStatUpgradeButtonObj;
    Ref<Node> allStatButtonObj;
    Ref<Text> allStatCostText;
    Ref<Image> allStatBg;
    Ref<Node> maxStatUpgradeButtonObj;
    Ref<Text> maxStatCostText;
    Ref<Image> maxStatBg;
    Ref<Node> lvUp10ButtonObj;
    Ref<Text> lvUp10ButtonText;
    Ref<Text> lvUp10ButtonDescText;
    Ref<Node> upgradeJumpButtonObj;
    Ref<Text> upgradeJumpButtonText;
    Ref<Node> starUpgradeButtonObj;
    Ref<Text> starUpgradeCostText;
    Ref<Node> particleSystem;

    Ref<UpgradeCharTabView> parent;
    std::string selectedHeroId;
    Subscription wealthSubscription;
    RoutineHandle coStatUpgrade;
    RoutineHandle coAllStatUpgrade;
    RoutineHandle coStarUpgrade;
    bool isAllStatPossible = false;
    double lastUpgradeSFXPlayTime = 0;
};

}  // namespace asteron
