// The attendance board.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "engine/layout/component_type.h"
#include "quests/attendance/attendance_popup.h"
#include "ui/popups/action.h"

namespace asteron {

Routine GameSceneUI::CoOpenAttendancePopup(std::shared_ptr<IAction> onAction) {
    ScreenLoad load;
    load.Add("get_dailyreward");
    load.Add("get_player_attendance");
    co_await load.CoCall();

    if (load["get_dailyreward"].IsArray() && load["get_player_attendance"].IsObject()) {
        AttendancePopup::Open(load["get_dailyreward"], load["get_player_attendance"])->onAction = onAction;
        co_return;
    }
    // The start-up queue must not wait for a popup that never came.
    if (onAction) {
        onAction->OnFinish();
    }
}

namespace {

void OnAttendanceClick(GameSceneUI& hud) {
    hud.StartRoutine(GameSceneUI::CoOpenAttendancePopup(nullptr));
}

const HudButton kAttendance("OnAttendanceClick", OnAttendanceClick);

}  // namespace
}  // namespace asteron
