// The automations' button, and the debug panel's.

#include "app/game/game_manager.h"
#include "battle/fever/fever_manager.h"
#include "battle/team/character_manager.h"
#include "ui/popups/popup_container.h"

namespace asteron {

void GameManager::OnAutoClick() {
    if (!RefusesForBoss()) {
        PopupContainer::CreatePopup(PopupType::IngameAutoPopup)->Init(std::string());
    }
}

void GameManager::OnDebugSpClick() {
    characterManager->SkillFullCharge();
    FeverManager::instance->FeverFullCharge();
}

}  // namespace asteron
