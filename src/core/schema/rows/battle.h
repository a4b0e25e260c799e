/*
 * Defines the rows for fighting: enemies, stages, account buffs and laboratory upgrades, plus the
 * player's running buffs. Rows refer to one another by text ids, as when a running buff names its
 * BuffData row, so a reference has to be looked up before use. Each row type offers kDataName and
 * Id() in the same form, and those with a table also name it in kTable.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/geometry.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron {

/// An enemy or a boss.
struct EnemyData {
    static constexpr std::string_view kDataName = "EnemyData";
    static constexpr std::string_view kTable = "Enemy";

    std::string id;
    std::string name_text_id;
    std::string attribute;  ///< An `E::Attribute` name.
    int boss = 0;
    // A list in spite of the singular name, so one enemy can have several controllers, or none.
    std::vector<std::string> anim_controller_name;
    std::string profile_sprite;
    Vector2 shadow_pos;
    Vector3 shadow_scale;
    int exp = 0;
    float exp_growth = 0;
    std::string skill_a;
    std::string skill_b;
    std::string skill_c;
    // Stats come as a base with a growth beside it. Health, shield and attack are BigInteger in
    // both parts, while speed, defence and the critical stats are floats, so the two groups need
    // different arithmetic.
    BigInteger hp;
    BigInteger hp_growth;
    BigInteger shield;
    BigInteger shield_growth;
    BigInteger attack;
    BigInteger attack_growth;
    float speed = 0;
    float speed_growth = 0;
    float def = 0;
    float def_growth = 0;
    float critical_chance = 0;
    float critical_chance_growth = 0;
    float critical_damage = 0;
    float critical_damage_growth = 0;

    // Returns a reference into the row, valid only while the row exists.
    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(EnemyData, id, name_text_id, attribute, boss, anim_controller_name, profile_sprite, shadow_pos,
               shadow_scale, exp, exp_growth, skill_a, skill_b, skill_c, hp, hp_growth, shield, shield_growth, attack,
               attack_growth, speed, speed_growth, def, def_growth, critical_chance, critical_chance_growth,
               critical_damage, critical_damage_growth)

/// A stage of the main road; its id is 100000 plus its number.
struct StageData {
    static constexpr std::string_view kDataName = "StageData";
    static constexpr std::string_view kTable = "Stage";

    // Text, although it is built from a number: stage 7 is "100007". Ids keep six digits up to
    // stage 899999, so up to there they sort as text in the same order as by number.
    std::string id;
    std::string mode_type;
    int max_wave = 0;
    int boss_wave_count = 0;
    int enemy_exp = 0;
    std::string name_stage;
    std::string desc_stage;
    std::string background_sprite;
    std::string flag_sprite;
    Vector2 map_anchor_pos;
    int require_lv = 0;
    std::string enemy_id;
    std::string boss_id;
    BigInteger enemy_gold;
    // A float beside a BigInteger base, unlike the enemy's hp_growth, which has the type of its
    // base.
    float enemy_gold_growth = 0;
    BigInteger enemy_equip_coin;
    BigInteger reward_gold;
    std::string reward_chip_id;
    // A list of numbers beside a single reward_chip_id, so all its entries share that one id. It
    // may be empty.
    std::vector<int> reward_chip;
    std::vector<int> reward_dia;
    std::string unlock_char_value;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(StageData, id, mode_type, max_wave, boss_wave_count, enemy_exp, name_stage, desc_stage,
               background_sprite, flag_sprite, map_anchor_pos, require_lv, enemy_id, boss_id, enemy_gold,
               enemy_gold_growth, enemy_equip_coin, reward_gold, reward_chip_id, reward_chip, reward_dia,
               unlock_char_value)

/// A timed account buff.
struct BuffData {
    // Inside PlayerInfoData the plain name BuffData means that struct's nested type, so this row
    // has to be written asteron::BuffData there.
    static constexpr std::string_view kDataName = "BuffData";
    static constexpr std::string_view kTable = "Buff";

    std::string id;
    std::string name_text_id;
    std::string desc_text_id;
    std::string icon_name;
    std::string target;
    std::string status;
    std::string status_type;
    float status_val = 0;
    int use_time = 0;
    // Two pairs of dia and time stand side by side, the plain one and the big one; keep each
    // amount with its own time.
    int dia = 0;
    int dia_time = 0;
    int big_dia = 0;
    int big_dia_time = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(BuffData, id, name_text_id, desc_text_id, icon_name, target, status, status_type, status_val, use_time,
               dia, dia_time, big_dia, big_dia_time)

/// An upgrade of the laboratory.
struct FeverRizuruData {
    static constexpr std::string_view kDataName = "FeverRizuruData";
    // The table name has a small r where the data name has a capital one, so it cannot be had by
    // cutting "Data" off kDataName, as it can for the other tables here.
    static constexpr std::string_view kTable = "Feverrizuru";

    std::string id;
    std::string name_text_id;
    std::string desc_text_id;
    int max_lv = 0;
    // One upgrade carries two effects, a and b, each with its own value and growth, while both
    // share a single max_lv and a single dia cost with its growth.
    std::string status_a;
    std::string status_a_name;
    float status_a_val = 0;
    float status_a_growth = 0;
    std::string status_b;
    std::string status_b_name;
    float status_b_val = 0;
    float status_b_growth = 0;
    int dia = 0;
    int dia_growth = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(FeverRizuruData, id, name_text_id, desc_text_id, max_lv, status_a, status_a_name, status_a_val,
               status_a_growth, status_b, status_b_name, status_b_val, status_b_growth, dia, dia_growth)

/// A running account buff: its `BuffData` id and the seconds left.
struct PlayerBuffData {
    static constexpr std::string_view kDataName = "get_playerbuff";

    std::string id;
    // A remaining time, not an end moment, so it is right only for the instant it was taken and
    // has to be counted down. PlayerInfoData::BuffData holds an end time instead.
    int sec = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(PlayerBuffData, id, sec)

}  // namespace asteron
