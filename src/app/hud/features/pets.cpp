// The pets.

#include "app/hud/game_scene_ui.h"
#include "companions/pets/pet_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {

void GameSceneUI::OnPetClick() {
    if (!IsCanclePopup()) {
        PopupContainer::CreatePopup<PetPopup>()->Init();
    }
}

}  // namespace asteron
