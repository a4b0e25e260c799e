// The story's button.

#include "app/game/game_manager.h"
#include "engine/layout/component_type.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

void OnStoryClick(GameManager&) {
    // During a boss fight this shows the notice and returns true, so neither the sound nor the
    // popup follows.
    if (!GameManager::RefusesForBoss()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        PopupContainer::CreatePopup(PopupType::StorySelectPopup)->Init(-1);
    }
}

// A static object, so the pairing exists before any scene starts.
const GameButton kStory("OnStoryClick", OnStoryClick);

}  // namespace
}  // namespace asteron
