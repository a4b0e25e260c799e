/*
 * Adds one page to the popup for each card row of the player whose controller name belongs to the
 * hero's family.
 */
#include "companions/cards/card_popup.h"

#include "core/rules/hero_family.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(CardPopup) {
    FIELDS(defaultUpgradeBuffCardTabView, rootTr);
}

void CardPopup::Init(const Row<PlayerCharacterData>& hero) {
    // The player's rows are matched through their table rows, which carry the controller names.
    const std::string controller = GetRow<CharacterData>(hero->data_id)->anim_controller_name;
    for (const Row<PlayerCharacterCardData>& owned : AllRows<PlayerCharacterCardData>()) {
        if (IsOfFamily(controller, GetRow<CharacterCardData>(owned->card_id)->controller_name)) {
            defaultUpgradeBuffCardTabView.Instantiate(rootTr);
        }
    }
}

}  // namespace asteron
