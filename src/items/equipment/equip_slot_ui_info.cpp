/*
 * Fills the card of one equipment part with name, icon and stat text. The setters return the card
 * itself, so that calls can be chained, and Apply is built from the same setters. Apply leaves the
 * level text alone, so a caller that wants it sets it separately.
 */
#include "items/equipment/equip_slot_ui_info.h"

#include "core/store/net_data_util.h"
#include "engine/layout/describe.h"
#include "items/model/equip_utility.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"
#include "ui/ui_util.h"

namespace asteron {

DESCRIBE(EquipSlotUIInfo) {
    FIELDS(equipImage, nameText, statValueText, equipLevelText);
    PROPERTIES(equipType);
}

EquipSlotUIInfo& EquipSlotUIInfo::Apply(const EquipInfo& info) {
    // The name and the stat name come from the card's own equipType, not from the info, so the
    // part has to be set before Apply.
    SetTextName(CommonUtil::GetTextEquipName(equipType));
    const std::string statName = CommonUtil::GetTextEquipStatName(equipType);
    // An empty UID marks a part without an owned piece. It gets the part's default picture and a
    // grey zero, and returns before equipData is read.
    if (info.EquipUID().empty()) {
        return SetColorStatValue(ContentsColor::GRAY)
            .SetImageEquip(CommonUtil::GetSprite(Format("equip_{0}_default", equipType), E::AtlasType::EquipUI))
            .SetTextStatValue(statName + " +0%");
    }
    const std::string valueFormat = NetDataUtil::GetTextStatysType(info.equipData->status_type);
    return SetColorStatValue(ContentsColor::GREEN)
        .SetImageEquip(info.Icon())
        .SetTextStatValue(statName + " " + Format(valueFormat, Equip::Utility::GetTotalStat(info)));
}

// Stores the part without redrawing; the texts follow at the next Apply.
EquipSlotUIInfo& EquipSlotUIInfo::SetEquipType(Equip::PartsType part) {
    equipType = part;
    return *this;
}

EquipSlotUIInfo& EquipSlotUIInfo::SetImageEquip(Sprite sprite) {
    equipImage->SetSprite(sprite);
    return *this;
}

EquipSlotUIInfo& EquipSlotUIInfo::SetTextName(const std::string& text) {
    nameText->SetText(text);
    return *this;
}

EquipSlotUIInfo& EquipSlotUIInfo::SetTextStatValue(const std::string& text) {
    statValueText->SetText(text);
    return *this;
}

EquipSlotUIInfo& EquipSlotUIInfo::SetTextLevelValue(const std::string& text) {
    equipLevelText->SetText(text);
    return *this;
}

EquipSlotUIInfo& EquipSlotUIInfo::SetColorStatValue(Color color) {
    statValueText->SetColor(color);
    return *this;
}

EquipSlotUIInfo& EquipSlotUIInfo::SetActiveStatValue(bool isActive) {
    statValueText->SetActive(isActive);
    return *this;
}

EquipSlotUIInfo& EquipSlotUIInfo::SetActiveLevelValue(bool isActive) {
    equipLevelText->SetActive(isActive);
    return *this;
}

}  // namespace asteron
