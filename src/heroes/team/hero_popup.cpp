/*
 * Switches the team screen between its two pages. Apply gives the toggles their callback, then
 * draws tabs and page from `curTabType`. A click goes from the toggle to the popup, which stores
 * the new type, redraws both and slides the highlight. Closing has the quests checked and the
 * damage buffs refreshed.
 */
#include "heroes/team/hero_popup.h"

#include "battle/damage/damage_calculator.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "heroes/destiny/destiny_lists.h"
#include "heroes/team/team_setting_popup.h"
#include "quests/main_quest/main_quest_manager.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/common_currency_group.h"

namespace asteron {
namespace {

constexpr float kMoveAnchorOffset = 250;
constexpr float kMoveDirectionTime = 0.1f;
constexpr Color kEnableColor = Color::Bytes(255, 255, 255);
constexpr Color kDisEnableColor = Color::Bytes(128, 128, 128);

}  // namespace

DESCRIBE(HeroPopup) {
    FIELDS(wallet, toggleInfoList, teamTabView, destinyTabView, tabHighlightRt);
}

Ref<HeroPopup> HeroPopup::Open() {
    const Ref<HeroPopup> popup = PopupContainer::CreatePopup<HeroPopup>();
    popup->Apply();
    return popup;
}

void HeroPopup::Apply() {
    wallet->Init({"gold", "dia"});
    for (const Ref<HeroToggleInfo>& toggle : toggleInfoList) {
        toggle->onToggleInfoClick = WhileAlive(&HeroPopup::OnToggleInfoClick);
    }
    SetToggleInfo();
    RefreshTabGroup();
}

void HeroPopup::OnToggleInfoClick(TabType tapType) {
    // Stores the new tab and compares the old one in a single step; on a repeated click the value
    // stays the same, so returning early leaves nothing half done.
    if (std::exchange(curTabType, tapType) == tapType) {
        Log::Info("이미 같은 탭 그룹이에여 멈춰 !!");
        return;
    }
    SetToggleInfo();
    RefreshTabGroup();
    DOTweenHighLight(tapType);
}

void HeroPopup::SetToggleInfo() {
    for (size_t i = 0; i < toggleInfoList.size(); ++i) {
        // The position in the list is the tab type, so the order of the toggles in the layout must
        // follow the enum.
        const auto type = static_cast<TabType>(i);
        toggleInfoList[i]->Apply(type, type == curTabType);
    }
}

void HeroPopup::RefreshTabGroup() {
    const bool isTeam = curTabType == TabType::TeamSetting;
    teamTabView->SetActive(isTeam);
    teamTabView->BlockToggle(isTeam);
    destinyTabView->SetActive(curTabType == TabType::Destiny);
    if (isTeam) {
        // Runs each time the page comes back, so a trip to the destiny page and back discards
        // unsaved slots.
        teamTabView->InitStart();
    } else if (curTabType == TabType::Destiny) {
        destinyTabView->Apply();
    }
}

void HeroPopup::DOTweenHighLight(TabType tapType) {
    // Ends a slide still running, or two quick clicks would have two tweens moving the same node.
    Tween::KillAll(tabHighlightRt);
    // The target is absolute: 0 for TeamSetting and 250 for Destiny.
    Tween::AnchoredX(tabHighlightRt, static_cast<float>(tapType) * kMoveAnchorOffset, kMoveDirectionTime);
}

void HeroPopup::Close() {
    BasePopup::Close();
    wallet->CloseCurrencyGroup();
    for (const char* goal : {"TEAM_B", "TEAM_PEARL", "TEAM_TOTAL_COUNT", "TEAM_TOTAL_LEVEL_COUNT"}) {
        MainQuestManager::Check(goal);
    }
    // Refreshed on each close, even when the team is unchanged.
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::TeamBuff);
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::Passive);
    if (EnemyManager::instance) {
        EnemyManager::instance->RefreshDanyangPassive();
    }
}

DESCRIBE(HeroToggleInfo) {
    FIELDS(toggleInfoText);
    HANDLERS(OnToggleInfoClick);
}

void HeroToggleInfo::Apply(HeroPopup::TabType type, bool isToggle) {
    using enum HeroPopup::TabType;
    tabType = type;
    // A toggle at index 2 would get the type END and an empty label.
    toggleInfoText->SetText(type == TeamSetting ? "팀 편성" : type == Destiny ? "인연 버프" : "");
    toggleInfoText->SetColor(isToggle ? kEnableColor : kDisEnableColor);
}

void HeroToggleInfo::OnToggleInfoClick() {
    // Empty until HeroPopup::Apply sets it, and calling an empty std::function throws.
    if (onToggleInfoClick) {
        onToggleInfoClick(tabType);
    }
}

}  // namespace asteron
