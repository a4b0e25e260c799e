// The settings.

#include "app/hud/game_scene_ui.h"
#include "app/settings/setting_popup.h"
#include "engine/layout/component_type.h"

namespace asteron {

namespace {

void OnSettingClick(GameSceneUI&) {
    // Checked at the click and followed at once by the popup, with no wait between them.
    if (!GameSceneUI::IsCanclePopup()) {
        SettingPopup::Open();
    }
}

const HudButton kSetting("OnSettingClick", OnSettingClick);

}  // namespace
}  // namespace asteron
