// What the upgrade group shows.
#include "base/format.h"
#include "core/rules/heroes.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/upgrade/char_upgrade_group.h"
#include "heroes/upgrade/stat_row_view.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"

namespace asteron {
namespace {

using ExtensionContainer::ToShortString;

// Compared with a row's stat index, not its place in the layout. It must match the order of
// kFields, where the super-critical stats are 4 and 5.
constexpr int kFirstSuperCriticalRow = 4;
// Four rows fill the room above the two lines of buttons with this gap.
constexpr float kRowGap = 34;

// The buttons stand in two columns and two lines; six stat rows leave room for the lower line only.
constexpr Vector2 kUpperLeft{-360, 27};
// Used by one button at a time: the level-up button up to grade 6, the ten-level button from grade
// 7.
constexpr Vector2 kLowerLeft{-360, -83};
constexpr Vector2 kLowerRight{0, -83};

void DrawPrice(Text& label, const std::string& price, bool isAffordable) {
    label.SetText(price);
    label.SetColor(isAffordable ? ContentsColor::WHITE : ContentsColor::RED);
}

Sprite ButtonFace(std::string_view name, bool isAffordable) {
    return CommonUtil::GetSprite(isAffordable ? name : "btn_gray_upgrade", E::AtlasType::RenewUI);
}

/// At the grade's last level with nothing left to buy.
bool IsGradeComplete(const HeroGrowth& growth) {
    // At the last level the hero's own level costs nothing, so a level-up price of 0 means that
    // the stats have nothing left to fill.
    return growth.IsMaxLevel() && (growth.AllStatCost() == 0 || growth.LevelUpPrice() == 0);
}

bool OffersJump(const HeroGrowth& growth) {
    // A ticket alone is not enough. Once level and stats are complete the price is 0, and the jump
    // gives way to the grade-up button.
    return growth.IsEnableJump() && growth.LevelUpPrice() > 0;
}

}  // namespace

DESCRIBE(UpgradeCharTabView::CharUpgradeGroup) {
    FIELDS(statGroupObjs, statGroupGrid, allStatUpgradeButtonObj, allStatButtonObj, allStatCostText, allStatBg,
           maxStatUpgradeButtonObj, maxStatCostText, maxStatBg, lvUp10ButtonObj, lvUp10ButtonText, lvUp10ButtonDescText,
           upgradeJumpButtonObj, upgradeJumpButtonText, starUpgradeButtonObj, starUpgradeCostText, particleSystem);
    HANDLERS(OnStatUpgradeDown, OnStatUpgradeUp, OnAllStatUpgradeDown, OnAllStatUpgradeUp, OnLvUpClick, OnLvUp10Click,
             OnUpgradeJumpClick, OnStarUpgradeClick);
}

void UpgradeCharTabView::CharUpgradeGroup::RefreshUI() {
    // Init subscribes to the wallet before a hero is chosen, so an event can arrive while there is
    // no id to look up.
    if (selectedHeroId.empty()) {
        return;
    }
    // All parts below draw from this one measurement, which keeps prices and visibility in step
    // with each other.
    const HeroGrowth growth = Growth();
    for (const Ref<StatRowView>& row : statGroupObjs) {
        // Up to grade 6 the super-critical rows are hidden by SetPosUIGroupByHyang and need no
        // values.
        if (row->index < kFirstSuperCriticalRow || growth.IsOverSixGrade()) {
            row->Apply(growth);
        }
    }
    DrawLevelUpButton(growth);
    DrawTenLevelButton(growth);
    DrawAllStatButton(growth);
    DrawGradeUpButton(growth);
    DrawJump(growth);
    SetPosUIGroupByHyang(growth.IsOverSixGrade());
    if (parent) {
        parent->UpdateToggleNoti();
    }
}

// Once the stats are full it is all that is left to buy, so then it shows even while it is too dear.
void UpgradeCharTabView::CharUpgradeGroup::DrawLevelUpButton(const HeroGrowth& growth) {
    const BigInteger price = growth.LevelUpPrice();
    const bool isAffordable = PlayerInfo()->gold >= price;
    // With a price of 800 and 500 gold the button is hidden while some stat step still has a cost.
    // When no step has one it appears, but in red and not clickable.
    maxStatUpgradeButtonObj->SetActive((isAffordable || growth.AllStatCost() == 0) && !IsGradeComplete(growth) &&
                                       !OffersJump(growth));
    maxStatUpgradeButtonObj->GetComponent<Button>()->SetInteractable(isAffordable);
    maxStatBg->SetSprite(ButtonFace("btn_orange_upgrade", isAffordable));
    DrawPrice(*maxStatCostText, ToShortString(price), isAffordable);
}

void UpgradeCharTabView::CharUpgradeGroup::DrawTenLevelButton(const HeroGrowth& growth) {
    const HeroGrowth::TenLevelPlan plan = growth.Cal10LevelUp();
    // At the last level the plan has 0 levels, which hides the button even though the hero could
    // pay.
    lvUp10ButtonObj->SetActive(plan.levels >= 1 && PlayerInfo()->gold >= plan.price && !OffersJump(growth));
    lvUp10ButtonText->SetText(ToShortString(plan.price));
    // The label shows the levels really planned, for example 3 when the grade has only three left.
    lvUp10ButtonDescText->SetText(Format("캐릭터 {0} 레벨업", plan.levels));
}

void UpgradeCharTabView::CharUpgradeGroup::DrawAllStatButton(const HeroGrowth& growth) {
    const BigInteger cost = growth.AllStatCost();
    // OnAllStatUpgradeDown relies on this flag, so it has to be set even when the button is not
    // shown.
    isAllStatPossible = cost > 0 && PlayerInfo()->gold >= cost;
    allStatUpgradeButtonObj->SetActive(cost > 0);
    // The outer node follows the cost, while this inner one also disappears for a jump offer and
    // from grade 7, where the two extra rows take its room.
    allStatButtonObj->SetActive(!OffersJump(growth) && !growth.IsOverSixGrade());
    allStatBg->SetSprite(ButtonFace("btn_purple_upgrade", isAllStatPossible));
    DrawPrice(*allStatCostText, ToShortString(cost), isAllStatPossible);
}

void UpgradeCharTabView::CharUpgradeGroup::DrawGradeUpButton(const HeroGrowth& growth) {
    // The last grade of growth is not enough by itself: the character row must also allow the step
    // with synth_able.
    const bool isOffered = IsGradeComplete(growth) && growth.row->synth_able == 1;
    starUpgradeButtonObj->SetActive(isOffered);
    if (isOffered) {
        const int price = CommonUtil::GetNeedDiaCount(growth.hero);
        DrawPrice(*starUpgradeCostText, ToString(price, "N0"), PlayerInfo()->dia >= price);
    }
}

void UpgradeCharTabView::CharUpgradeGroup::DrawJump(const HeroGrowth& growth) {
    const bool isOffered = OffersJump(growth);
    upgradeJumpButtonObj->SetActive(isOffered);
    upgradeJumpButtonText->SetText(isOffered ? Format("{0}향으로 점프", growth.row->grade + 1) : "");
    // Wider than isOffered: a ticket hides the stat buttons even when nothing is left to pay and
    // no jump is offered. OnStatUpgradeDown refuses under the same condition.
    const bool hasTicket = growth.IsEnableJump();
    for (const Ref<StatRowView>& row : statGroupObjs) {
        row->upgradeButtonObj->SetActive(!hasTicket);
    }
}

// From grade 7 the critical rows, which no longer grow, go to the bottom.
void UpgradeCharTabView::CharUpgradeGroup::SetPosUIGroupByHyang(bool isOverSixGrade) {
    statGroupGrid->SetGap(isOverSixGrade ? 0 : kRowGap);
    // These numbers are places in the layout list, not stat indices: 0 is attack, 1 and 2 the
    // critical stats, 3 hp, 4 and 5 the super-critical stats.
    statGroupObjs.at(4)->SetActive(isOverSixGrade);
    statGroupObjs.at(5)->SetActive(isOverSixGrade);
    if (isOverSixGrade) {
        // Moving 1 and then 2 to the end keeps their order. From 0 1 2 3 4 5 the rows become 0 3 4
        // 5 1 2.
        for (const int place : {1, 2}) {
            statGroupObjs[place]->node->SetAsLastSibling();
        }
    } else {
        // Brings back the usual order after a hero of grade 7 or more. From 0 3 4 5 1 2 the rows
        // become 0 4 5 1 2 3, and with 4 and 5 hidden that reads 0 1 2 3.
        statGroupObjs[3]->node->SetAsLastSibling();
    }
    lvUp10ButtonObj->SetAnchoredPosition(isOverSixGrade ? kLowerLeft : kUpperLeft);
    maxStatUpgradeButtonObj->SetAnchoredPosition(isOverSixGrade ? kLowerRight : kLowerLeft);
}

}  // namespace asteron
