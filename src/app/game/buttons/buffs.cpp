// The button of the timed buffs.

#include "app/game/game_manager.h"

namespace asteron {

void GameManager::OnBuffClick() {
    if (!RefusesForBoss()) {
        // TODO(battle): create PopupType::IngameBuffPopup and Init it without an id
    }
}

}  // namespace asteron
