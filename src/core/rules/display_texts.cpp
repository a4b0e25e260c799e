/*
 * Turns the keys of attributes, stats and equipment slots into the colours and texts shown for
 * them. Most texts are looked up by an id that is either built from the key or taken from a small
 * table of slots; a hero's attribute name is written out here.
 */
#include "core/rules/display_texts.h"

#include "base/strings.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

constexpr Color kSkyBlue = Color::Bytes(43, 232, 248);

struct SlotTexts {
    Equip::PartsType slot;
    std::string_view name;
    std::string_view stat;
};

// Each slot has one line, with the text ids of its name and of its stat. A new slot needs a line
// here, or both of its texts stay empty.
constexpr SlotTexts kSlotTexts[] = {
    {Equip::PartsType::glove, "desc_equip_glove_type", "name_attack"},
    {Equip::PartsType::eyewear, "desc_equip_eyeware_type", "name_critical_chance"},
    {Equip::PartsType::in_ear, "desc_equip_inear_type", "name_critical_damage"},
    {Equip::PartsType::body_armor, "desc_equip_amor_type", "name_hp"},
};

// The member pointer chooses which of the two ids is read, so both public functions share one
// search.
std::string SlotText(Equip::PartsType slot, std::string_view SlotTexts::* textId) {
    const SlotTexts* texts = std::ranges::find(kSlotTexts, slot, &SlotTexts::slot);
    return texts != std::end(kSlotTexts) ? ToText(texts->*textId) : "";
}

}  // namespace

Color GetAttributeColor(std::string_view attribute) {
    if (attribute == "nature") {
        return kGreen;
    }
    // Red stands for fire and for any value not named here. The comparison minds case, so "Water"
    // would be red too.
    return attribute == "water" ? kSkyBlue : kRed;
}

Color GetAttributeColor(const Row<CharacterData>& hero) {
    return GetAttributeColor(hero->attribute);
}

std::string GetTextAttribute(std::string_view attribute) {
    // Lowercased first, so "Fire" and "fire" lead to the same id.
    return ToText(fmt::format("name_attribute_{}", ToLower(attribute)));
}

std::string GetAttributeName(const Row<CharacterData>& hero) {
    if (hero->attribute == "nature") {
        return "자연 속성";
    }
    if (hero->attribute == "water") {
        return "물 속성";
    }
    return hero->attribute == "fire" ? "불 속성" : "무 속성";
}

std::string GetTextStatus(std::string_view status) {
    return ToText(fmt::format("name_{}", status));
}

std::string GetTextRelicType(std::string_view attribute) {
    // Only these four values build an id; any other gives an empty text without a lookup.
    const bool isKnown = attribute == "water" || attribute == "fire" || attribute == "nature" || attribute == "all";
    return isKnown ? ToText(fmt::format("dsec_relic_{}_type", attribute)) : "";
}

std::string GetTextEquipName(Equip::PartsType slot) {
    return SlotText(slot, &SlotTexts::name);
}

std::string GetTextEquipStatName(Equip::PartsType slot) {
    return SlotText(slot, &SlotTexts::stat);
}

}  // namespace asteron::CommonUtil
