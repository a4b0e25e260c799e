// The mailbox.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "engine/layout/component_type.h"
#include "quests/mail/mail_box_popup.h"

namespace asteron {
namespace {

Routine CoMailPopup() {
    ScreenLoad load;
    load.Add("get_player_mail_box");
    co_await load.CoCall();
    // An answer without its object opens an empty box, which takes nothing from the mails that the red dot tells of.
    if (load.IsSucceed() && !GameSceneUI::IsCanclePopup()) {
        MailBoxPopup::Open(load["get_player_mail_box"]);
    }
}

void OnMailClick(GameSceneUI& hud) {
    hud.StartRoutine(CoMailPopup());
}

const HudButton kMail("OnMailClick", OnMailClick);

}  // namespace
}  // namespace asteron
