// The pets.

#include "app/hud/game_scene_ui.h"
#include "companions/pets/pet_popup.h"
#include "engine/layout/component_type.h"
#include "ui/popups/popup_container.h"

namespace asteron {

namespace {

void OnPetClick(GameSceneUI&) {
    // The pets' popup makes no request here, so the check directly before CreatePopup cannot go
    // stale.
    if (!GameSceneUI::IsCanclePopup()) {
        PopupContainer::CreatePopup<PetPopup>()->Init();
    }
}

const HudButton kPet("OnPetClick", OnPetClick);

}  // namespace
}  // namespace asteron
