// The stage card's tap.

#include "app/game/game_manager.h"
#include "engine/layout/component_type.h"
#include "stage/select/stage_select_popup.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

void OnStageSelectClick(GameManager&) {
    if (!GameManager::RefusesForBoss()) {
        // Played only after the check has passed, so a tap during a boss fight gives the notice
        // without this sound.
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        PopupContainer::CreatePopup<StageSelectPopup>()->Init();
    }
}

// Its constructor pairs the tap's name with the handler above.
const GameButton kStageSelect("OnStageSelectClick", OnStageSelectClick);

}  // namespace
}  // namespace asteron
