/*
 * Declares an item cell with chained, overridable setters over parts that may be none.
 */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Image;
class Text;

/// An item cell. A layout may leave out any of its parts.
class ItemIconUI : public Component {
    COMPONENT(ItemIconUI, Component);

public:
    // The setters return `ItemIconUI&`, so a chain cannot go on to setters that a subclass adds,
    // unless it overrides these with its own return type.
    virtual ItemIconUI& SetSpriteItemIcon(Sprite sprite);
    virtual ItemIconUI& SetTextItemName(const std::string& value);
    virtual ItemIconUI& SetTextItemDesc(const std::string& value);
    virtual ItemIconUI& SetTextItemCount(const std::string& value);
    virtual ItemIconUI& SetActiveItemIcon(bool isActive);
    virtual ItemIconUI& SetActiveItemName(bool isActive);
    virtual ItemIconUI& SetActiveItemDesc(bool isActive);
    virtual ItemIconUI& SetActiveItemCount(bool isActive);

    // Test these before using them directly; the setters already do.
    Ref<Image> sprite_ItemIcon;
    Ref<Text> label_ItemName;
    Ref<Text> label_ItemDesc;
    Ref<Text> label_ItemCount;
};

}  // namespace asteron
