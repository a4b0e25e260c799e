// The potion button.

#include "app/game/game_manager.h"
#include "battle/potions/ingame_potion_shop_popup.h"
#include "core/store/rows.h"
#include "ui/popups/popup_container.h"

namespace asteron {

void GameManager::OnPotionClick() {
    if (!RefusesForBoss()) {
        PopupContainer::CreatePopup<IngamePotionShopPopup>()
            ->SetPopupTitleText(ToText("name_healpotion") + " " + ToText("title_purchase"))
            .Init();
    }
}

}  // namespace asteron
