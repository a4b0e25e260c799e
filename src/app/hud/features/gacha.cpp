// The gacha.

#include "app/hud/game_scene_ui.h"
#include "shop/gacha/screen/gacha_popup.h"

namespace asteron {

void GameSceneUI::OnGachaClick() {
    if (!IsCanclePopup()) {
        GachaPopup::Open();
    }
}

}  // namespace asteron
