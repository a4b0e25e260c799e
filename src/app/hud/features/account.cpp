// The account's popup, from the portrait and from the menu.

#include "app/account/account_info_popup.h"
#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "ui/popups/popup_container.h"

namespace asteron {

void GameManager::OnAccountInfoClick() {
    if (!RefusesForBoss()) {
        PopupContainer::CreatePopup<AccountInfoPopup>()->Init();
    }
}

void GameSceneUI::OnMyInfoClick() {
    if (!IsCanclePopup()) {
        GameManager::instance->OnAccountInfoClick();
    }
}

}  // namespace asteron
