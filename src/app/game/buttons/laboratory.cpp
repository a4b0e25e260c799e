// The laboratory's button.

#include "app/game/game_manager.h"

namespace asteron {

void GameManager::OnUpgradeClick() {
    if (!RefusesForBoss()) {
        // TODO(battle): create PopupType::IngameUpgradePopup and Init(-1)
    }
}

}  // namespace asteron
