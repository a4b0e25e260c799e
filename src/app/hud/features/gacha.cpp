// The gacha.

#include "app/hud/game_scene_ui.h"
#include "engine/layout/component_type.h"
#include "shop/gacha/screen/gacha_popup.h"

namespace asteron {

void GameSceneUI::OnGachaClick() {
    // The check is in the handler itself, so a caller on another screen is held to it as well.
    if (!IsCanclePopup()) {
        GachaPopup::Open();
    }
}

namespace {

const HudButton kGacha("OnGachaClick", &GameSceneUI::OnGachaClick);

}  // namespace
}  // namespace asteron
