// The button of the timed buffs.

#include "app/game/game_manager.h"
#include "ui/popups/popup_container.h"

namespace asteron {

void GameManager::OnBuffClick() {
    if (!RefusesForBoss()) {
        PopupContainer::CreatePopup(PopupType::IngameBuffPopup)->Init(std::string());
    }
}

}  // namespace asteron
