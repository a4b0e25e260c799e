// The story's button.

#include "app/game/game_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

void GameManager::OnStoryClick() {
    if (!RefusesForBoss()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        PopupContainer::CreatePopup(PopupType::StorySelectPopup)->Init(-1);
    }
}

}  // namespace asteron
