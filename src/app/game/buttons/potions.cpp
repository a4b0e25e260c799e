// The potion button.

#include "app/game/game_manager.h"

namespace asteron {

void GameManager::OnPotionClick() {
    if (!RefusesForBoss()) {
        // TODO(battle): open IngamePotionShopPopup, titled "name_healpotion", a blank and "title_purchase"
    }
}

}  // namespace asteron
