/*
 * Fills and shows the parts of an item cell through chained setters. They all go through `UIUtil`,
 * which skips a part that is none, so callers can set everything without knowing the layout.
 */
#include "ui/widgets/item_icon_ui.h"

#include "engine/layout/describe.h"
#include "ui/ui_util.h"

namespace asteron {

// Optional because layouts differ; a new setter here should go through `UIUtil` too, since using a
// part directly would fail where it is left out.
DESCRIBE(ItemIconUI) {
    OPTIONAL_FIELDS(sprite_ItemIcon, label_ItemName, label_ItemDesc, label_ItemCount);
}

ItemIconUI& ItemIconUI::SetSpriteItemIcon(Sprite sprite) {
    UIUtil::SetSprite(sprite_ItemIcon, sprite);
    return *this;
}

ItemIconUI& ItemIconUI::SetTextItemName(const std::string& value) {
    UIUtil::SetText(label_ItemName, value);
    return *this;
}

ItemIconUI& ItemIconUI::SetTextItemDesc(const std::string& value) {
    UIUtil::SetText(label_ItemDesc, value);
    return *this;
}

ItemIconUI& ItemIconUI::SetTextItemCount(const std::string& value) {
    UIUtil::SetText(label_ItemCount, value);
    return *this;
}

// Visibility is separate from content: a new sprite or text does not reveal a hidden part.
ItemIconUI& ItemIconUI::SetActiveItemIcon(bool isActive) {
    UIUtil::SetActive(sprite_ItemIcon, isActive);
    return *this;
}

ItemIconUI& ItemIconUI::SetActiveItemName(bool isActive) {
    UIUtil::SetActive(label_ItemName, isActive);
    return *this;
}

ItemIconUI& ItemIconUI::SetActiveItemDesc(bool isActive) {
    UIUtil::SetActive(label_ItemDesc, isActive);
    return *this;
}

ItemIconUI& ItemIconUI::SetActiveItemCount(bool isActive) {
    UIUtil::SetActive(label_ItemCount, isActive);
    return *this;
}

}  // namespace asteron
