/*
 * Draws an exclusive item's icon with its hero's head and grade stars, and offers a helper that
 * spreads lines over a fixed set of texts.
 */
#include "items/exclusive/char_equip_icon.h"

#include "engine/layout/describe.h"
#include "items/model/equip_utility.h"
#include "items/popup/equip_look.h"
#include "ui/ui_util.h"

namespace asteron {

DESCRIBE(CharEquipIcon) {
    FIELDS(charIcon, itemIcon, starObjs);
}

void CharEquipIcon::Apply(const CharacterEquipData& equip, bool isOwned) {
    itemIcon->SetSprite(Equip::Utility::GetCharEquipIcon(equip));
    itemIcon->SetColor(Equip::IconColor(isOwned));
    charIcon->SetSprite(Equip::Utility::GetCharHeadImg(equip.controller_name));
    for (int star = 0; star < std::ssize(starObjs); ++star) {
        // Stars lag the grade by one: an owned item of grade 3 lights the first two.
        starObjs[star]->SetActive(isOwned && star < equip.grade - 1);
    }
}

void ShowLines(const std::vector<Ref<Text>>& texts, const std::vector<std::string>& lines) {
    // Lines beyond the number of texts are not shown.
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i]->SetActive(i < lines.size());
        if (i < lines.size()) {
            texts[i]->SetText(lines[i]);
        }
    }
}

}  // namespace asteron
