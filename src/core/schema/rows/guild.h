/*
 * Describes guild settings, emblems, quests, level effects and buff shop products as plain rows.
 * Settings come as id and text value, so their readers convert them. Level effects are keyed by
 * the level as text, and a numeric form is available for comparing and sorting. Rewards appear as
 * a kind, a text value and an amount, or as a list of drop structs in quests.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"
#include "core/schema/records/items.h"

namespace asteron {

/// A guild setting of the server, as text.
struct GuildSettingData {
    static constexpr std::string_view kDataName = "get_guild_setting";

    std::string id;
    // Text whatever the setting means. A numeric setting has to be converted by the code that uses
    // it.
    std::string value;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(GuildSettingData, id, value)

/// A guild emblem.
struct GuildEmblemData {
    static constexpr std::string_view kDataName = "GuildEmblemData";
    static constexpr std::string_view kTable = "GuildEmblem";

    std::string id;
    std::string sprite_name;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(GuildEmblemData, id, sprite_name)

/// A guild quest.
struct GuildQuestData {
    static constexpr std::string_view kDataName = "GuildQuestData";
    static constexpr std::string_view kTable = "GuildQuest";

    std::string id;
    std::string desc_text;
    // The place in a sequence as a number, separate from id. Rows should be sorted by this and not
    // by the text id, in which "10" comes before "2".
    int order = 0;
    std::string next_step;
    E::GoalType goal_type{};
    std::string goal_value;
    // An int, unlike the BigInteger amounts of rewards, so progress measured in larger numbers has
    // to be compared with care.
    int goal_amount = 0;
    std::vector<S::DropStruct> rewards;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(GuildQuestData, id, desc_text, order, next_step, goal_type, goal_value, goal_amount, rewards)

/// What a guild gets at the level `Key`.
struct GuildLevelEffectData {
    static constexpr std::string_view kDataName = "GuildLevelEffectData";
    static constexpr std::string_view kTable = "GuildLevelEffect";

    // Kept as text so that Id() can return it by reference like the other rows.
    std::string Key;
    int exp = 0;
    int max_member_count = 0;
    int max_attendance_count = 0;
    int max_withrow_count = 0;
    // The field list below repeats this spelling, so a rename has to change both.
    std::string attencdance_random_box;
    E::ItemType lotto_reward_type{};
    std::string lotto_reward_value;
    BigInteger lotto_reward_amount;

    const std::string& Id() const { return Key; }
    // Use this to compare or sort levels. As text, "10" sorts before "9"; as numbers, 9 comes
    // before 10.
    int Level() const;
};
ASTERON_FIELDS(GuildLevelEffectData, Key, exp, max_member_count, max_attendance_count, max_withrow_count,
               attencdance_random_box, lotto_reward_type, lotto_reward_value, lotto_reward_amount)

/// A product of the guild's buff shop.
struct GuildBuffShopData {
    static constexpr std::string_view kDataName = "GuildBuffShopData";
    static constexpr std::string_view kTable = "GuildBuffShop";

    std::string Key;
    int priority = 0;
    std::string mail_desc_text_id;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;
    // What the buyer pays, apart from the reward fields above. Both carry a kind and a value, so
    // mixing them up still compiles.
    E::ItemType cost_type{};
    std::string cost_value;
    BigInteger cost_amount;

    const std::string& Id() const { return Key; }
};
ASTERON_FIELDS(GuildBuffShopData, Key, priority, mail_desc_text_id, reward_type, reward_value, reward_amount, cost_type,
               cost_value, cost_amount)

}  // namespace asteron
