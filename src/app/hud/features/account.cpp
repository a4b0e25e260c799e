// The account's popup, from the portrait and from the menu.

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"

namespace asteron {

void GameManager::OnAccountInfoClick() {
    if (!RefusesForBoss()) {
        // TODO(account): open AccountInfoPopup and Init it
    }
}

void GameSceneUI::OnMyInfoClick() {
    if (!IsCanclePopup()) {
        GameManager::instance->OnAccountInfoClick();
    }
}

}  // namespace asteron
