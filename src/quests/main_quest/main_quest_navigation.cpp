// Where a tap on an unfinished main quest leads.

#include <algorithm>

#include "app/account/account_info_popup.h"
#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "core/schema/rows/quests.h"
#include "heroes/team/hero_popup.h"
#include "heroes/upgrade/upgrade_popup.h"
#include "quests/main_quest/main_quest_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

// One row of the table below: the goal types that share a screen or hint, and the action that
// brings it up.
struct Destination {
    // Views of string literals, which live as long as the program; a view of a temporary string
    // would dangle here.
    std::vector<std::string_view> goals;
    // A plain function pointer, so a lambda in the table cannot capture. Each one looks up its
    // manager or popup when it runs, not when the table is built.
    void (*open)();
};

void OpenHeroUpgrades() {
    UpgradePopup::Open();
}

// Opens the same popup as the hero upgrades, then switches it through its own toggle handler.
void OpenLaboratory() {
    UpgradePopup::Open()->OnToggleInfoClick(UpgradePopup::ToggleType::Laboratory);
}

void OpenTeamSetting() {
    HeroPopup::Open()->OnToggleInfoClick(HeroPopup::TabType::TeamSetting);
}

// A stage to clear has no destination: the fight is already on the screen.
const Destination kDestinations[] = {
    {{"RIZURU_LEVEL", "B_LEVEL", "PEARL_LEVEL", "RIZURU_ATTACK_STAT", "COLLECT_CHARACTER", "TEAM_TOTAL_LEVEL_COUNT",
      "CARD_LEVEL_UP"},
     OpenHeroUpgrades},
    {{"FEVER_LEVEL", "BATTLE_SPEED_LEVEL", "COLLEAGUE_ATTACK_LEVEL"}, OpenLaboratory},
    {{"TEAM_B", "TEAM_PEARL", "TEAM_TOTAL_COUNT"}, OpenTeamSetting},
    {{"EQUIP_ITEM", "EQUIP_UPGRADE_GLOVE", "EQUIP_UPGRADE_EYEWEAR", "EQUIP_UPGRADE_IN_EAR", "EQUIP_UPGRADE_BODY_ARMOR",
      "EQUIP_UPGRADE_ALL_COUNT", "EQUIP_COMPOSE", "RELIC_LEVEL_UP", "UPGRADE_RELIC"},
     [] { GameSceneUI::Instance()->OnInventoryClick(); }},
    {{"ACTIVE_BUFF"}, [] { PopupContainer::CreatePopup(PopupType::IngameBuffPopup)->Init(std::string()); }},
    {{"ACTIVE_AUTO_FEVER"}, [] { PopupContainer::CreatePopup(PopupType::IngameAutoPopup)->Init(std::string()); }},
    {{"STORY_CLEAR"}, [] { PopupContainer::CreatePopup(PopupType::StorySelectPopup)->Init(-1); }},
    {{"SET_NICK"}, [] { AccountInfoPopup::Open()->OnNicknameSettingClick(); }},
    {{"SET_MASCOT"}, [] { AccountInfoPopup::Open()->OnPortraitSelectClick(); }},
    {{"ACHIEVEMENT_CLEAR", "MISSION_CLEAR"}, [] { GameSceneUI::Instance()->OnAchivementClick(); }},
    {{"QUEST_UPGRADE"}, [] { GameSceneUI::Instance()->OnQuestClick(); }},
    {{"GACHA"}, [] { GameSceneUI::Instance()->OnGachaClick(); }},
    {{"BUY_PRODUCT"}, [] { GameSceneUI::Instance()->MoveShop(Shop::TabType::DIA); }},
    {{"PVP_WIN"}, [] { GameManager::instance->OnPvPClick(); }},
    {{"RUSH_TOWER"}, [] { GameManager::instance->OnRushTowerClick(); }},
    {{"DELEGATE"}, [] { GameManager::instance->OnDelegateClick(); }},
    {{"PLAYER_STATUS"}, [] { SimpleNoti::Show("몬스터를 처치하여 계정 레벨을 올려보세요!"); }},
    {{"FIRST_BOSS_KILL"}, [] { SimpleNoti::Show("보스를 소환하여 처치해보세요!"); }},
    {{"KILL_ENEMY"}, [] { SimpleNoti::Show("몬스터를 처치하세요!"); }},
};

}  // namespace

// Tries the rows from the top and runs the first that lists the current goal type. "TEAM_PEARL"
// fails the first two rows, matches the third and opens the team setting; a goal type in no row
// does nothing.
void MainQuestManager::Navigation() const {
    for (const Destination& destination : kDestinations) {
        // The quest is tested before it is read, because it is none once the chain is finished;
        // then no row matches and the tap has no effect. Whole strings are compared, so "B_LEVEL"
        // does not match "RIZURU_LEVEL".
        if (curQuestData && std::ranges::count(destination.goals, curQuestData->goal_type) > 0) {
            destination.open();
            // Stops at the first match, so a goal type listed twice would open only the upper row.
            return;
        }
    }
}

}  // namespace asteron
