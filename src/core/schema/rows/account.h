/*
 * Holds the player's account as one flat record, with two small nested types for the coupons and
 * the timed buffs. The field lists at the end describe the nested types separately from the
 * account itself. A field has to appear both in the struct and in its list to be visible to code
 * that walks the described members.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/date_time.h"
#include "core/schema/describe.h"

namespace asteron {

/// The account: progress, currencies, worn equipment and guild.
struct PlayerInfoData {
    // There is no kTable here, as in the other player rows, PlayerAmpleInfoData and
    // PlayerBuffData.
    static constexpr std::string_view kDataName = "get_player_account_info";

    /// A timed buff item.
    struct BuffData {
        std::string id;
        std::string pid;
        std::string buff_type;
        // Kept as text, unlike potion_end_datetime, so it has to be parsed before it can be
        // compared with a DateTime.
        std::string buff_end_time;
    };

    /// The held coupons of one kind.
    struct PlayerCouponData {
        std::string id;
        std::string coupon_id;
        int count = 0;
    };

    std::string pid;
    std::string name;
    int level = 0;
    BigInteger exp;
    int fever_level = 0;
    int full_charge_level = 0;
    int battle_speed_level = 0;
    int colleague_attack_level = 0;
    // A position is a stage or story text together with a wave number. Change both halves
    // together, or the wave will belong to a different stage.
    std::string playing_stage;
    int playing_wave = 0;
    std::string playable_stage;
    int playable_wave = 0;
    std::string book_mark_stage;
    int book_mark_wave = 0;
    std::string playable_story;
    int playable_story_wave = 0;
    int preset_num = 0;
    // Gold can grow past the range of an int, while dia and the tickets are plain ints, so sums on
    // those must stay within that range.
    BigInteger gold;
    int dia = 0;
    int potion_heal = 0;
    int pvp_ticket = 0;
    int tower_ticket = 0;
    int tower_charge_count = 0;
    int dungeon_ticket = 0;
    int dungeon_charge_count = 0;
    int h_coin = 0;
    int mileage = 0;
    BigInteger albacoin;
    BigInteger equip_coin;
    BigInteger ample_syringe;
    BigInteger skein;
    int dice = 0;
    DateTime potion_end_datetime;
    int special_gacha_count = 0;
    int drone_count = 0;
    bool ad_remove = false;
    bool infinity_buff = false;
    bool is_set_nick = false;
    bool is_skein = false;
    int main_quest_num = 0;
    int max_battle_character_count = 0;
    int pvp_best_rank = 0;
    std::string mascot_id;
    std::vector<PlayerCouponData> coupon;
    // Spelled with "gache" both here and in the field list, unlike equip_gacha_level below. The
    // described name comes from this identifier, so a rename changes it for readers of the
    // description.
    BigInteger equip_gache_exp;
    BigInteger equip_gacha_level;
    std::string equip_gacha_rewards;
    int pet_gacha_index = 0;
    int pet_gacha_count = 0;
    std::string body_armor;
    std::string glove;
    std::string eyewear;
    std::string in_ear;
    std::string guild_id;
    std::string guild_name;
    int guild_point = 0;
    // This is the nested BuffData, which hides the asteron::BuffData row of battle.h inside this
    // struct; the two have different fields.
    std::vector<BuffData> buff_time_item;

    // The account has no id field, so pid serves as its key. The reference points into this record
    // and must not outlive it.
    const std::string& Id() const { return pid; }
};
// The nested types need lists of their own, because the account's list names coupon and
// buff_time_item only as whole vectors. The account's 57 fields are split into two groups, 17 and
// then 40, and a new field must join one of them.
ASTERON_FIELDS(PlayerInfoData::BuffData, id, pid, buff_type, buff_end_time)
ASTERON_FIELDS(PlayerInfoData::PlayerCouponData, id, coupon_id, count)
ASTERON_MANY_FIELDS(PlayerInfoData,
                    (pid, name, level, exp, fever_level, full_charge_level, battle_speed_level, colleague_attack_level,
                     playing_stage, playing_wave, playable_stage, playable_wave, book_mark_stage, book_mark_wave,
                     playable_story, playable_story_wave, preset_num),
                    (gold, dia, potion_heal, pvp_ticket, tower_ticket, tower_charge_count, dungeon_ticket,
                     dungeon_charge_count, h_coin, mileage, albacoin, equip_coin, ample_syringe, skein, dice,
                     potion_end_datetime, special_gacha_count, drone_count, ad_remove, infinity_buff, is_set_nick,
                     is_skein, main_quest_num, max_battle_character_count, pvp_best_rank, mascot_id, coupon,
                     equip_gache_exp, equip_gacha_level, equip_gacha_rewards, pet_gacha_index, pet_gacha_count,
                     body_armor, glove, eyewear, in_ear, guild_id, guild_name, guild_point, buff_time_item))

}  // namespace asteron
