// The automations' button, and the debug panel's.

#include "app/game/game_manager.h"
#include "battle/fever/fever_manager.h"
#include "battle/team/character_manager.h"
#include "engine/layout/component_type.h"
#include "ui/popups/popup_container.h"

namespace asteron {

void GameManager::OnAutoClick() {
    if (!RefusesForBoss()) {
        PopupContainer::CreatePopup(PopupType::IngameAutoPopup)->Init(std::string());
    }
}

namespace {

/// Fills the heroes' skills and the fever at once, for testing a fight.
void OnDebugSpClick(GameManager& stage) {
    stage.characterManager->SkillFullCharge();
    FeverManager::instance->FeverFullCharge();
}

const GameButton kAuto("OnAutoClick", &GameManager::OnAutoClick);
const GameButton kDebugSp("OnDebugSpClick", OnDebugSpClick);

}  // namespace
}  // namespace asteron
