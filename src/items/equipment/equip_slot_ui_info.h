#pragma once

#include <string>

#include "base/color.h"
#include "core/rules/display_texts.h"
#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class EquipInfo;
class Image;
class Text;

/// The card of one worn part, for the hero and ranking screens; its layout is "Prefabs/Equip/EquipSlot".
class EquipSlotUIInfo : public Component {
    COMPONENT(EquipSlotUIInfo, Component);

public:
    /// Shows the piece and its stat, or the bare part for an info that is not owned.
    EquipSlotUIInfo& Apply(const EquipInfo& info);

    EquipSlotUIInfo& SetEquipType(Equip::PartsType part);
    EquipSlotUIInfo& SetImageEquip(Sprite sprite);
    EquipSlotUIInfo& SetTextName(const std::string& text);
    EquipSlotUIInfo& SetTextStatValue(const std::string& text);
    EquipSlotUIInfo& SetTextLevelValue(const std::string& text);
    EquipSlotUIInfo& SetColorStatValue(Color color);
    EquipSlotUIInfo& SetActiveStatValue(bool isActive);
    EquipSlotUIInfo& SetActiveLevelValue(bool isActive);

    Equip::PartsType equipType = Equip::PartsType::glove;

private:
    Ref<Image> equipImage;
    Ref<Text> nameText;
    Ref<Text> statValueText;
    Ref<Text> equipLevelText;
};

}  // namespace asteron
