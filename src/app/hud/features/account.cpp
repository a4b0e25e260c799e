// The account's popup, from the portrait and from the menu.

#include "app/account/account_info_popup.h"
#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "engine/layout/component_type.h"

namespace asteron {

void GameManager::OnAccountInfoClick() {
    if (!RefusesForBoss()) {
        AccountInfoPopup::Open();
    }
}

namespace {

void OnMyInfoClick(GameSceneUI&) {
    if (!GameSceneUI::IsCanclePopup()) {
        GameManager::instance->OnAccountInfoClick();
    }
}

const HudButton kMyInfo("OnMyInfoClick", OnMyInfoClick);

}  // namespace
}  // namespace asteron
