// The mailbox.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "quests/mail/mail_box_popup.h"

namespace asteron {
namespace {

Routine CoMailPopup() {
    ScreenLoad load;
    load.Add("get_player_mail_box");
    co_await load.CoCall();
    if (load.IsSucceed() && !GameSceneUI::IsCanclePopup()) {
        MailBoxPopup::Open(load["get_player_mail_box"]);
    }
}

}  // namespace

void GameSceneUI::OnMailClick() {
    StartRoutine(CoMailPopup());
}

}  // namespace asteron
