// The account's popup, from the portrait and from the menu.

#include "app/account/account_info_popup.h"
#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"

namespace asteron {

void GameManager::OnAccountInfoClick() {
    if (!RefusesForBoss()) {
        AccountInfoPopup::Open();
    }
}

void GameSceneUI::OnMyInfoClick() {
    if (!IsCanclePopup()) {
        GameManager::instance->OnAccountInfoClick();
    }
}

}  // namespace asteron
