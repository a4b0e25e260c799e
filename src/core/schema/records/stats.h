#pragma once

#include <string>
#include <vector>

#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron::S {

/// One stat of a buff card in percent points, with its growth for each level and enchant level.
struct StatStruct {
    E::StatType stat_type{};
    float base_stat_per = 0;
    float base_stat_per_growth = 0;
    float base_enchant_stat_per = 0;
    float base_enchant_stat_per_growth = 0;
};
ASTERON_FIELDS(StatStruct, stat_type, base_stat_per, base_stat_per_growth, base_enchant_stat_per,
               base_enchant_stat_per_growth)

/// What `CharacterCardData::stat_json` holds.
struct StatGroupStruct {
    std::vector<StatStruct> stat_group;
};
ASTERON_FIELDS(StatGroupStruct, stat_group)

/// One ability of a hero's exclusive equipment.
struct CharacterEquipAbilityStruct {
    E::StatType ability_type{};
    float ability_value = 0;
    std::string text_id;
};
ASTERON_FIELDS(CharacterEquipAbilityStruct, ability_type, ability_value, text_id)

/// What `CharacterEquipData::stat_json` holds.
struct CharacterEquipAbilityGroupStruct {
    std::vector<CharacterEquipAbilityStruct> character_equip_ability_group;
};
ASTERON_FIELDS(CharacterEquipAbilityGroupStruct, character_equip_ability_group)

}  // namespace asteron::S
