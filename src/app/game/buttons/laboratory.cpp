// The laboratory's button.

#include "app/game/game_manager.h"
#include "ui/popups/popup_container.h"

namespace asteron {

void GameManager::OnUpgradeClick() {
    if (!RefusesForBoss()) {
        PopupContainer::CreatePopup(PopupType::IngameUpgradePopup)->Init(-1);
    }
}

}  // namespace asteron
