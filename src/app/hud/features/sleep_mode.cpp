// The battery-saving screen.

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"

namespace asteron {

void GameSceneUI::OnSleepModeClick() {
    GameManager::instance->OnSleepModePopup();
}

void GameManager::OnSleepModePopup() {
    // TODO(sleep): show the scene's sleepModePopup and Init it
}

}  // namespace asteron
