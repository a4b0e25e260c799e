// The missions and achievements.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "engine/layout/component_type.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/mission_achievement_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

Routine CoAchievementClick() {
    co_await FlushPlayEvents();

    // `load` owns the answers and lives in the routine's frame, so a reference taken from it stays
    // good across the waits.
    ScreenLoad load;
    load.Add("get_player_mission").SetParams({{"mission_type", "daily"}});
    co_await load.CoCall();
    // Asked after the waits, since the stage can change meanwhile. A refusal also leaves the
    // manager's missions as they were.
    if (load.IsSucceed() && !GameSceneUI::IsCanclePopup()) {
        AchievementManager::Instance().InitPlayerDailyMissionInfoJsonData(load["get_player_mission"]);
        PopupContainer::CreatePopup<MissionAchievementPopup>()->Init();
    }
}

const HudButton kAchivement("OnAchivementClick", &GameSceneUI::OnAchivementClick);

}  // namespace

void GameSceneUI::OnAchivementClick() {
    StartRoutine(CoAchievementClick());
}

}  // namespace asteron
