// The settings.

#include "app/hud/game_scene_ui.h"
#include "app/settings/setting_popup.h"

namespace asteron {

void GameSceneUI::OnSettingClick() {
    if (!IsCanclePopup()) {
        SettingPopup::Open();
    }
}

}  // namespace asteron
