#pragma once

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "base/color.h"
#include "core/store/row.h"

namespace asteron {

struct CharacterData;

namespace Equip {

/// The equipment slots. The names are the values of `EquipData::type` and the account's fields for the worn pieces.
BOOST_DEFINE_ENUM_CLASS(PartsType, glove, eyewear, in_ear, body_armor, END)

}  // namespace Equip

/// The names and colours with which every screen shows attributes, stats and equipment slots.
namespace CommonUtil {

/// Green for "nature", sky blue for "water", red for anything else.
Color GetAttributeColor(std::string_view attribute);
Color GetAttributeColor(const Row<CharacterData>& hero);
/// The name of an attribute as the texts give it, for a hero's own screens.
std::string GetTextAttribute(std::string_view attribute);
/// "자연 속성", "물 속성" or "불 속성" for the three attributes, and "무 속성" for any other.
std::string GetAttributeName(const Row<CharacterData>& hero);

/// The name of a stat such as "critical_chance".
std::string GetTextStatus(std::string_view status);
/// For "water", "fire", "nature" and "all"; else empty.
std::string GetTextRelicType(std::string_view attribute);

/// The name of a slot, and of the stat that it raises; empty for `END`.
std::string GetTextEquipName(Equip::PartsType slot);
std::string GetTextEquipStatName(Equip::PartsType slot);

}  // namespace CommonUtil
}  // namespace asteron
