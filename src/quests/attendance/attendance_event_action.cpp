#include "quests/attendance/attendance_event_action.h"

#include "app/hud/game_scene_ui.h"
#include "app/scenes/action_manager.h"
#include "ui/notices/notice_manager.h"

namespace asteron {

// The flag is that of the last evaluation, which may be from an earlier run of the game.
void AttendanceEventAction::OnExcute() {
    if (!NoticeManager::IsLit(NType::Attendance_) || !GameSceneUI::Instance()) {
        OnFinish();
        return;
    }
    ActionManager::Instance().mono->StartRoutine(GameSceneUI::CoOpenAttendancePopup(shared_from_this()));
}

}  // namespace asteron
