/*
 * Describes team equipment, heroes' exclusive equipment, relics and stones, along with the
 * player's holdings of each. Definitions hold names, icons, costs and stat values; owned rows hold
 * levels and counts and refer to a definition by id or, for exclusive equipment, by key and grade.
 * The definitions that have a name and icon offer them through NameId and Icon whatever the field
 * is called, so shared code can treat them alike. The rows do no arithmetic: prices and stats at a
 * level are worked out by their readers.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron {

/// A piece of equipment for the whole team.
struct EquipData {
    static constexpr std::string_view kDataName = "EquipData";
    static constexpr std::string_view kTable = "Equip";

    std::string id;
    std::string name_text_id;
    std::string desc_text_id;
    std::string icon_name;
    std::string type;
    int max_lv = 0;
    // A base amount and its growth, as with lvup_exp and status_val below. Changing one without
    // the other alters the whole curve, not just a single level.
    int lv_up_equip_coin = 0;
    int lv_up_equip_coin_growth = 0;
    int lvup_exp = 0;
    int lvup_exp_growth = 0;
    std::string grade;
    std::string status;
    std::string status_type;
    float status_val = 0;
    float status_growth = 0;
    int none_equip_rate = 0;

    const std::string& Id() const { return id; }
    const std::string& NameId() const { return name_text_id; }
    // Returns a reference to the field, which stays valid only while the row lives and icon_name
    // is not changed.
    const std::string& Icon() const { return icon_name; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(EquipData, id, name_text_id, desc_text_id, icon_name, type, max_lv, lv_up_equip_coin,
               lv_up_equip_coin_growth, lvup_exp, lvup_exp_growth, grade, status, status_type, status_val,
               status_growth, none_equip_rate)

/// A hero's exclusive equipment: one `key` at one `grade`.
struct CharacterEquipData {
    static constexpr std::string_view kDataName = "CharacterEquipData";
    static constexpr std::string_view kTable = "CharacterEquip";

    // The unique id of the row. The key cannot serve, because the same key appears once for each
    // grade: a key at grades 1 and 2 makes two rows with two sequences.
    std::string sequence;
    std::string key;
    // Half of the identity of the item. PlayerCharEquipData::ToString matches it exactly, together
    // with the key.
    int grade = 0;
    std::string stat_json;
    std::string name_text_id;
    std::string desc_text_id;
    std::string icon_name;
    std::string controller_name;
    // Plain text here, while the field of the same name in CharacterEquipLevelData is an
    // E::ItemType. Code that handles both costs has to convert one of them.
    std::string upgrade_cost_type;
    std::string upgrade_cost_value;
    int upgrade_cost_amount = 0;
    // The grade that the upgrade leads to. The row for it has to be found by the same key with
    // this grade, as no id of that row is stored.
    int upgrade_target_grade = 0;

    const std::string& Id() const { return sequence; }
    const std::string& NameId() const { return name_text_id; }
    const std::string& Icon() const { return icon_name; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(CharacterEquipData, sequence, key, grade, stat_json, name_text_id, desc_text_id, icon_name,
               controller_name, upgrade_cost_type, upgrade_cost_value, upgrade_cost_amount, upgrade_target_grade)

/// Cost and gain of one level of a hero's exclusive equipment.
struct CharacterEquipLevelData {
    static constexpr std::string_view kDataName = "CharacterEquipLevelData";
    static constexpr std::string_view kTable = "CharacterEquipLevel";

    std::string id;
    std::string controller_name;
    // Rows are told apart by controller_name and level as well as by id, and Id() returns only the
    // last. A search for a hero's level has to compare both fields.
    int level = 0;
    E::ItemType upgrade_cost_type{};
    std::string upgrade_cost_value;
    // BigInteger, unlike the int cost of a grade upgrade in CharacterEquipData, so sums over
    // levels should stay in BigInteger as well.
    BigInteger upgrade_cost_amount;
    // A cost in pieces on top of the one above. Both have to be covered, and this one is compared
    // with a count, not with a currency.
    int character_equip_need_count = 0;
    std::string stat_type_1;
    float stat_value_1 = 0;
    std::string stat_text_1;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(CharacterEquipLevelData, id, controller_name, level, upgrade_cost_type, upgrade_cost_value,
               upgrade_cost_amount, character_equip_need_count, stat_type_1, stat_value_1, stat_text_1)

/// A relic.
struct RelicData {
    static constexpr std::string_view kDataName = "RelicData";
    static constexpr std::string_view kTable = "Relic";

    std::string id;
    std::string name_text_id;
    std::string desc_text_id;
    // Named icon and not icon_name as in the neighbouring types. Icon() hides the difference, but
    // the field list has to use this name.
    std::string icon;
    std::string attribute;
    int max_level = 0;
    // stone and stone_growth are a base and its growth, held as int. Widen them before multiplying
    // by large levels, as int overflow is undefined.
    int stone = 0;
    int stone_growth = 0;
    std::string status;
    std::string status_type;
    float status_val = 0;
    float status_growth = 0;

    const std::string& Id() const { return id; }
    const std::string& NameId() const { return name_text_id; }
    const std::string& Icon() const { return icon; }
};
ASTERON_FIELDS(RelicData, id, name_text_id, desc_text_id, icon, attribute, max_level, stone, stone_growth, status,
               status_type, status_val, status_growth)

/// The stones that raise relics.
struct StoneData {
    static constexpr std::string_view kDataName = "StoneData";
    static constexpr std::string_view kTable = "Stone";

    std::string id;
    std::string name_text_id;
    std::string desc_text_id;
    std::string icon_name;

    const std::string& Id() const { return id; }
    const std::string& NameId() const { return name_text_id; }
    const std::string& Icon() const { return icon_name; }
};
ASTERON_FIELDS(StoneData, id, name_text_id, desc_text_id, icon_name)

/// The owned pieces of one equipment.
struct PlayerEquipData {
    static constexpr std::string_view kDataName = "get_player_equip_info";

    std::string id;
    std::string equip_id;
    int level = 0;
    // Pieces of the same equipment share one row and therefore one level, so a new piece raises
    // this count and does not add a row.
    int count = 0;

    const std::string& Id() const { return id; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(PlayerEquipData, id, equip_id, level, count)

/// An owned exclusive equipment; `data_id` is the `key` of its `CharacterEquipData`.
struct PlayerCharEquipData {
    static constexpr std::string_view kDataName = "get_player_character_equip_info";

    std::string id;
    // Not an id: several definitions can share this key, and the grade below is needed to pick
    // one. ToString ignores case when it compares them.
    std::string data_id;
    int grade = 0;
    int level = 0;
    // Printed by ToString, which leaves out the level.
    int count = 0;

    const std::string& Id() const { return id; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(PlayerCharEquipData, id, data_id, grade, level, count)

/// An owned relic.
struct PlayerRelicData {
    static constexpr std::string_view kDataName = "get_player_relic_info";

    std::string id;
    // ToString follows this to reach the relic's name, so it has to be set to an existing relic
    // before the row is logged.
    std::string relic_id;
    int level = 0;
    int count = 0;

    const std::string& Id() const { return id; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(PlayerRelicData, id, relic_id, level, count)

/// The owned stones of one kind.
struct PlayerStoneData {
    static constexpr std::string_view kDataName = "get_playerstone";

    std::string id;
    std::string stone_id;
    int count = 0;

    // Returns the stone's kind and not the id field, so a lookup by stone id finds the owned
    // amount directly. This needs one row per kind; a second row for the same stone would have the
    // same key.
    const std::string& Id() const { return stone_id; }
};
ASTERON_FIELDS(PlayerStoneData, id, stone_id, count)

}  // namespace asteron
