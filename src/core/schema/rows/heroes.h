/*
 * Describes heroes, skills, team bonuses and chips, and what a player owns of them, including team
 * presets. An owned hero refers to its definition by data_id and keeps a level for each stat,
 * while the definition holds the base and growth values. A preset stores heroes by slot in
 * numbered fields, with methods that pick a field by slot number. It also stores a copy of values
 * for three slots, and nothing here keeps that copy in step with the heroes, so whoever changes a
 * team has to refresh it.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron {

/// A hero at one grade; the last digit of `id` is its star tier.
struct CharacterData {
    static constexpr std::string_view kDataName = "CharacterData";
    static constexpr std::string_view kTable = "Character";

    std::string id;
    std::string name_text_id;
    // Stored apart from id, so the two have to agree when rows are added. A hero at several grades
    // has a row for each, with its own id.
    int grade = 0;
    int max_lv = 0;
    std::string attribute;  ///< An `E::Attribute` name.
    std::string anim_controller_name;
    std::string projectile_name;
    std::string attack_effect_prefab;
    std::string skill_a;
    std::string skill_b;
    std::string skill_c;
    int synth_able = 0;
    int synth_gold = 0;
    std::string chip_id;
    int max_status_lv = 0;
    // The base and growth of the gold for raising a stat. Both are BigInteger, so a product with a
    // level does not overflow as an int would.
    BigInteger status_lvup_gold_base;
    BigInteger status_lvup_gold_growth;
    float atk_delay = 0;  ///< Seconds between normal attacks.
    // Health and attack are whole numbers of any size, while the chances and damages below are
    // floats. Mixing the two in one formula needs an explicit choice of where to convert.
    BigInteger hp;
    BigInteger hp_growth;
    BigInteger attack;
    BigInteger attack_growth;
    // Each chance and damage is a base with its own growth, and the super critical values are a
    // second, separate set. A stat change has to pick the right pair.
    float critical_chance = 0;
    float critical_chance_growth = 0;
    float critical_damage = 0;
    float critical_damage_growth = 0;
    float super_critical_chance = 0;
    float super_critical_chance_growth = 0;
    float super_critical_damage = 0;
    float super_critical_damage_growth = 0;

    const std::string& Id() const { return id; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(CharacterData, id, name_text_id, grade, max_lv, attribute, anim_controller_name, projectile_name,
               attack_effect_prefab, skill_a, skill_b, skill_c, synth_able, synth_gold, chip_id, max_status_lv,
               status_lvup_gold_base, status_lvup_gold_growth, atk_delay, hp, hp_growth, attack, attack_growth,
               critical_chance, critical_chance_growth, critical_damage, critical_damage_growth, super_critical_chance,
               super_critical_chance_growth, super_critical_damage, super_critical_damage_growth)

/// A hero's or an enemy's skill.
struct SkillData {
    static constexpr std::string_view kDataName = "SkillData";
    static constexpr std::string_view kTable = "Skill";

    std::string id;
    std::string name_text_id;
    std::string desc_text_id;
    std::string icon_name;
    std::string char_id;
    std::string target;
    // Three separate keys, so code that goes through them names each field.
    std::string skill_key_1;
    std::string skill_key_2;
    std::string skill_key_3;
    // Kept as unparsed text; readers have to parse it before they can use a value.
    std::string skill_json;
    float cooltime = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(SkillData, id, name_text_id, desc_text_id, icon_name, char_id, target, skill_key_1, skill_key_2,
               skill_key_3, skill_json, cooltime)

/// The bonuses of a team that fields all of `mem01` to `mem05`.
struct TeamBuffData {
    static constexpr std::string_view kDataName = "TeamBuffData";
    static constexpr std::string_view kTable = "Teambuff";

    std::string id;
    std::string name_text;
    // All five have to be in the team for the bonus. With four of them present, no part of the
    // values below applies.
    std::string mem01;
    std::string mem02;
    std::string mem03;
    std::string mem04;
    std::string mem05;
    int hp = 0;
    // The only float among the four bonuses; the others are int and cannot hold a fraction.
    float attack = 0;
    int critical_chance = 0;
    int critical_damage = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(TeamBuffData, id, name_text, mem01, mem02, mem03, mem04, mem05, hp, attack, critical_chance,
               critical_damage)

/// The chips that raise a hero.
struct ChipData {
    static constexpr std::string_view kDataName = "ChipData";
    static constexpr std::string_view kTable = "Chip";

    std::string id;
    std::string name_text_id;
    std::string desc_text_id;
    std::string icon_name;
    // Several heroes can share one kind of chip, so a search by hero has to look through this
    // list.
    std::vector<std::string> char_base;

    const std::string& Id() const { return id; }
    const std::string& NameId() const { return name_text_id; }
    const std::string& Icon() const { return icon_name; }
};
ASTERON_FIELDS(ChipData, id, name_text_id, desc_text_id, icon_name, char_base)

/// An owned hero; `data_id` is its `CharacterData` id.
struct PlayerCharacterData {
    static constexpr std::string_view kDataName = "get_playerchar";

    std::string id;
    // Id() returns the key of the owned row, not this. Use this field to reach names and base
    // stats through CharacterData.
    std::string data_id;
    int level = 0;
    // Each stat has its own level beside the hero's main one. Raising `level` leaves these as they
    // are, so a full comparison of two heroes has to include them.
    int hp_level = 0;
    int attack_level = 0;
    int speed_level = 0;
    int def_level = 0;
    int critchance_level = 0;
    int critdamage_level = 0;
    int super_critchance_level = 0;
    int super_critdamage_level = 0;
    // Printed by ToString as stored, without a lookup, so an id that matches no costume does no
    // harm in logs.
    std::string costume_id;
    std::string relic_id;
    std::string join_delegate_id;

    const std::string& Id() const { return id; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(PlayerCharacterData, id, data_id, level, hp_level, attack_level, speed_level, def_level,
               critchance_level, critdamage_level, super_critchance_level, super_critdamage_level, costume_id, relic_id,
               join_delegate_id)

/// A team preset, with a copy of the first three heroes' values for the arena.
struct PlayerPresetData {
    static constexpr std::string_view kDataName = "get_player_party";
    /// The hero slots, `char_1` to `char_5`.
    static constexpr int kSlots = 5;

    std::string id;
    // The preset's number, separate from its id. Id() does not return it, so a search by number
    // has to compare this field.
    int num = 0;
    // Five numbered fields instead of an array, because the field list below names each one. A
    // further slot needs a new field in every group of five, the same names in that list, more
    // arguments in the slot methods and a higher kSlots.
    std::string char_1;
    std::string char_2;
    std::string char_3;
    std::string char_4;
    std::string char_5;
    std::string skill_1;
    std::string skill_2;
    std::string skill_3;
    std::string skill_4;
    std::string skill_5;
    int char_1_power = 0;
    int char_2_power = 0;
    int char_3_power = 0;
    int char_4_power = 0;
    int char_5_power = 0;
    // A stored number, not a sum taken on reading. Writing 150 through CharPower(2) where 100
    // stood leaves this unchanged, so it has to be set again afterwards.
    int party_power = 0;
    // From here on the groups have three fields. Replacing a hero through Char(1) does not touch
    // them, so they go on describing the old hero until they are written again.
    std::string pvp_attack_type_1;
    std::string pvp_attack_type_2;
    std::string pvp_attack_type_3;
    // The number comes last here, while the fields below put it in the middle, as in char_1_lv.
    // CharData(1) and CharLv(1) hide the difference.
    std::string char_data_1;
    std::string char_data_2;
    std::string char_data_3;
    int char_1_lv = 0;
    int char_2_lv = 0;
    int char_3_lv = 0;
    // Attack, health and speed are BigInteger, while the critical values and defence are floats.
    // The slot methods return the field's exact type, so a write through them does not change it.
    BigInteger char_1_attack_point;
    BigInteger char_2_attack_point;
    BigInteger char_3_attack_point;
    BigInteger char_1_hp_point;
    BigInteger char_2_hp_point;
    BigInteger char_3_hp_point;
    BigInteger char_1_speed_point;
    BigInteger char_2_speed_point;
    BigInteger char_3_speed_point;
    float char_1_critical_chance = 0;
    float char_2_critical_chance = 0;
    float char_3_critical_chance = 0;
    float char_1_critical_damage = 0;
    float char_2_critical_damage = 0;
    float char_3_critical_damage = 0;
    float char_1_defence = 0;
    float char_2_defence = 0;
    float char_3_defence = 0;

    const std::string& Id() const { return id; }

    /// The numbered fields by slot, 1 to 5; any other slot throws. `Char` is an owned hero's id, or empty.
    std::string& Char(int slot);
    // The slot is the same as in Char, so Skill(3) is stored beside Char(3). Moving a hero to
    // another slot means moving its skill and power too.
    std::string& Skill(int slot);
    // A reference, so assigning to the result changes the preset. None of the slot methods is
    // const, and they cannot be called on a const preset; read the numbered fields there.
    int& CharPower(int slot);

    /// The arena's copy by slot, 1 to 3.
    std::string& PvPAttackType(int slot);
    // A loop up to kSlots would throw at slot 4 here, so loops over the arena's copy have to stop
    // at 3.
    std::string& CharData(int slot);
    int& CharLv(int slot);
    BigInteger& CharAttackPoint(int slot);
    BigInteger& CharHpPoint(int slot);
    BigInteger& CharSpeedPoint(int slot);
    float& CharCriticalChance(int slot);
    float& CharCriticalDamage(int slot);
    // Refers to char_N_defence for slot N. The reference is valid only while the preset stays in
    // place, so do not keep it across changes to a container that holds the preset.
    float& CharDefence(int slot);
};
// Names every data field in the order of declaration. kSlots is left out because it is a constant
// and not part of a row.
ASTERON_FIELDS(PlayerPresetData, id, num, char_1, char_2, char_3, char_4, char_5, skill_1, skill_2, skill_3, skill_4,
               skill_5, char_1_power, char_2_power, char_3_power, char_4_power, char_5_power, party_power,
               pvp_attack_type_1, pvp_attack_type_2, pvp_attack_type_3, char_data_1, char_data_2, char_data_3,
               char_1_lv, char_2_lv, char_3_lv, char_1_attack_point, char_2_attack_point, char_3_attack_point,
               char_1_hp_point, char_2_hp_point, char_3_hp_point, char_1_speed_point, char_2_speed_point,
               char_3_speed_point, char_1_critical_chance, char_2_critical_chance, char_3_critical_chance,
               char_1_critical_damage, char_2_critical_damage, char_3_critical_damage, char_1_defence, char_2_defence,
               char_3_defence)

/// The heroes whose level-up costs no dia.
struct PlayerJumpTicketData {
    static constexpr std::string_view kDataName = "get_player_jump_info";

    std::string pid;
    // Empty in a fresh row, which means that no hero is listed. To test a hero, search the list
    // for its id.
    std::vector<std::string> jump_chars;

    // The player's pid is the key, so a player has one row that holds the whole list.
    const std::string& Id() const { return pid; }
};
ASTERON_FIELDS(PlayerJumpTicketData, pid, jump_chars)

/// The owned chips of one kind.
struct PlayerChipData {
    static constexpr std::string_view kDataName = "get_playerchip";

    std::string id;
    std::string chip_id;
    int count = 0;

    // Returns the chip's kind and not the id field, like PlayerStoneData, so that the count for a
    // chip is found by chip_id. Two rows of one kind would have the same key.
    const std::string& Id() const { return chip_id; }
};
ASTERON_FIELDS(PlayerChipData, id, chip_id, count)

}  // namespace asteron
