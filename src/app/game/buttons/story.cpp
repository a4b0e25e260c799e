// The story's button.

#include "app/game/game_manager.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

void GameManager::OnStoryClick() {
    if (!RefusesForBoss()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        // TODO(story_pvp): create PopupType::StorySelectPopup and Init(-1)
    }
}

}  // namespace asteron
