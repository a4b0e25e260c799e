// The pets.

#include "app/hud/game_scene_ui.h"

namespace asteron {

void GameSceneUI::OnPetClick() {
    if (!IsCanclePopup()) {
        // TODO(companions): open PetPopup and Init it
    }
}

}  // namespace asteron
