/*
 * Row types for the game modes: delegation stages, rush tower floors, gold land levels and the
 * damage ranking, with a hero's tower progress as the last. They are plain values without logic,
 * and the ASTERON_FIELDS list after a struct names its members for code that works on rows of
 * different types. Rows of fixed game data carry a kTable beside their kDataName; the progress row
 * has just the kDataName. Id() hands out a reference to a string inside the row, so it must not
 * outlive the row.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/geometry.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"
#include "core/schema/records/items.h"

namespace asteron {

/// A delegation stage with its boss and rewards.
struct DelegateData {
    static constexpr std::string_view kDataName = "DelegateData";
    static constexpr std::string_view kTable = "Delegate";

    std::string id;
    // The zero initializers matter: without them a default-constructed row would hold
    // indeterminate numbers in its int members.
    int max_wave = 0;
    int exp = 0;
    int exp_growth = 0;
    std::string name_stage;
    std::string desc_stage;
    std::string flag_sprite;
    Vector2 map_anchor_pos;
    int char_slot = 0;
    int boss_id = 0;
    int boss_lv = 0;
    int boss_lv_growth = 0;
    // A list of ids shares the single pair chip and chip_growth, so the row can't give one id a
    // different amount from another. stone_id, stone and stone_growth follow the same pattern.
    std::vector<std::string> chip_id;
    int chip = 0;
    int chip_growth = 0;
    std::string gacha_coupon_id;
    int gacha_coupon_amount = 0;
    int gacha_coupon_growth = 0;
    int dia = 0;
    std::vector<std::string> stone_id;
    int stone = 0;
    int stone_growth = 0;

    const std::string& Id() const { return id; }
};
// The list names the data members one by one, so a member that is added, renamed or removed above
// needs the same change here. The constants and Id() stay out of it.
ASTERON_FIELDS(DelegateData, id, max_wave, exp, exp_growth, name_stage, desc_stage, flag_sprite, map_anchor_pos,
               char_slot, boss_id, boss_lv, boss_lv_growth, chip_id, chip, chip_growth, gacha_coupon_id,
               gacha_coupon_amount, gacha_coupon_growth, dia, stone_id, stone, stone_growth)

/// One floor of a hero's rush tower.
struct RushTowerData {
    static constexpr std::string_view kDataName = "RushTowerData";
    static constexpr std::string_view kTable = "RushTower";

    std::string id;
    std::string controller_name;
    int priority = 0;
    std::string enemy_id;
    std::vector<S::ItemStruct> first_reward_json;
    std::vector<S::ItemStruct> repeat_reward_json;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(RushTowerData, id, controller_name, priority, enemy_id, first_reward_json, repeat_reward_json)

/// A level of the gold land.
struct GoldLandInfoData {
    static constexpr std::string_view kDataName = "GoldLandInfoData";
    static constexpr std::string_view kTable = "GoldLandInfo";

    std::string id;
    std::string unlock_stage;
    BigInteger base_reward_gold;
    std::string enemy_id;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(GoldLandInfoData, id, unlock_stage, base_reward_gold, enemy_id)

/// One line-up of enemies of the damage ranking.
struct DealRankEnemyInfoData {
    static constexpr std::string_view kDataName = "DealRankEnemyInfoData";
    static constexpr std::string_view kTable = "DealRankEnemyInfo";

    std::string id;
    int index = 0;
    std::vector<std::string> enemy_ids;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(DealRankEnemyInfoData, id, index, enemy_ids)

/// The weekly reward of a range of damage ranks.
struct DealRankWeeklyRewardData {
    static constexpr std::string_view kDataName = "DealRankWeeklyRewardData";
    static constexpr std::string_view kTable = "DealRankWeeklyReward";

    std::string id;
    std::string rank_type;
    // The struct stores both bounds as given and neither orders them nor tests a rank against
    // them; that is left to the code that reads the row.
    int rank_lower = 0;
    int rank_upper = 0;
    // The empty braces set the enum to its zero value; a bare declaration would leave it
    // indeterminate in a fresh row.
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(DealRankWeeklyRewardData, id, rank_type, rank_lower, rank_upper, reward_type, reward_value,
               reward_amount)

/// The reward for a number of damage-ranking plays in a day.
struct DealRankDailyRewardData {
    static constexpr std::string_view kDataName = "DealRankDailyRewardData";
    static constexpr std::string_view kTable = "DealRankDailyReward";

    std::string id;
    int daily_play_count = 0;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(DealRankDailyRewardData, id, daily_play_count, reward_type, reward_value, reward_amount)

/// One hero's progress in the rush tower.
struct PlayerRushTowerData {
    static constexpr std::string_view kDataName = "get_player_rush_info";

    std::string id;
    std::string char_name;
    int stage_num = 0;

    // The key is the hero, not the row's own id. Two rows with ids "1" and "2" but the same
    // char_name therefore count as the same entry by Id().
    const std::string& Id() const { return char_name; }
};
ASTERON_FIELDS(PlayerRushTowerData, id, char_name, stage_num)

}  // namespace asteron
