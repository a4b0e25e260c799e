// The account's popup, from the portrait and from the menu.

#include "app/account/account_info_popup.h"
#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "engine/layout/component_type.h"

namespace asteron {
namespace {

/// The portrait belongs to the scene.
void OnAccountInfoClick(GameManager&) {
    if (!GameManager::RefusesForBoss()) {
        AccountInfoPopup::Open();
    }
}

void OnMyInfoClick(GameSceneUI&) {
    if (!GameSceneUI::IsCanclePopup()) {
        AccountInfoPopup::Open();
    }
}

const GameButton kAccountInfo("OnAccountInfoClick", OnAccountInfoClick);
const HudButton kMyInfo("OnMyInfoClick", OnMyInfoClick);

}  // namespace
}  // namespace asteron
