// The gacha.

#include "app/hud/game_scene_ui.h"

namespace asteron {

void GameSceneUI::OnGachaClick() {
    if (!IsCanclePopup()) {
        // TODO(shop): GachaPopup::Open
    }
}

}  // namespace asteron
