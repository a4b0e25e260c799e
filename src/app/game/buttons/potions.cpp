// The potion button.

#include "app/game/game_manager.h"
#include "battle/potions/ingame_potion_shop_popup.h"
#include "core/store/rows.h"
#include "engine/layout/component_type.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

void OnPotionClick(GameManager&) {
    // Asked first, so no shop is created during a boss fight.
    if (!GameManager::RefusesForBoss()) {
        // The title is joined from two table texts and set before `Init` runs.
        PopupContainer::CreatePopup<IngamePotionShopPopup>()
            ->SetPopupTitleText(ToText("name_healpotion") + " " + ToText("title_purchase"))
            .Init();
    }
}

// The name is the link to the handler, which nothing here calls directly.
const GameButton kPotions("OnPotionClick", OnPotionClick);

}  // namespace
}  // namespace asteron
