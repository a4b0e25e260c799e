// The settings.

#include "app/hud/game_scene_ui.h"

namespace asteron {

void GameSceneUI::OnSettingClick() {
    if (!IsCanclePopup()) {
        // TODO(settings): SettingPopup::Open
    }
}

}  // namespace asteron
