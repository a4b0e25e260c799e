// The stage card's tap.

#include "app/game/game_manager.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

void GameManager::OnStageSelectClick() {
    if (!RefusesForBoss()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        // TODO(stage): open StageSelectPopup and Init it
    }
}

}  // namespace asteron
