/*
 * Holds the rows of a collect event: its settings and times, its dungeons, the products of an
 * exchange shop and the purchases made of them. Times are kept as optional text and become
 * DateTime values only when a time method passes them to EventTime. Rewards and costs are stored
 * as a kind, a text value and an amount, or as a list of item structs. No method here joins the
 * rows or checks a limit, so that work belongs to the code that reads them.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/date_time.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"
#include "core/schema/event_time.h"
#include "core/schema/records/items.h"

namespace asteron {

/// The collect event.
struct CollectEventInfoData {
    static constexpr std::string_view kDataName = "get_collecteventinfo";

    std::string id;
    BigInteger enemy_drop_amount;
    BigInteger dungeon_drop_amount;
    // Empty in a fresh row, so code that indexes it has to check the size first.
    std::vector<int> event_dungeon_play_need_count;
    bool is_shop = false;
    // Optional, so that a row without a time stays distinct from one with empty text. The time
    // methods hand the optional itself to EventTime, which settles what a missing value means.
    std::optional<std::string> start_time;
    std::optional<std::string> end_time;
    std::optional<std::string> over_time;
    std::string event_name_short_text;
    std::string event_name_long_text;
    std::string icon_banner_name;
    std::string icon_name;

    const std::string& Id() const { return id; }
    // Converted anew on each call, so a change to start_time shows at once and there is no cached
    // value to refresh. Code that compares many times can keep the result.
    DateTime StartTime() const { return EventTime(start_time); }
    DateTime EndTime() const { return EventTime(end_time); }
    DateTime OverTime() const { return EventTime(over_time); }
};
ASTERON_FIELDS(CollectEventInfoData, id, enemy_drop_amount, dungeon_drop_amount, event_dungeon_play_need_count, is_shop,
               start_time, end_time, over_time, event_name_short_text, event_name_long_text, icon_banner_name,
               icon_name)

/// A dungeon of the collect event.
struct CollectEventDungeonInfoData {
    static constexpr std::string_view kDataName = "get_collecteventdungeoninfo";

    std::string id;
    int priority = 0;
    std::vector<std::string> enemy_ids;
    int need_play_count = 0;
    // Holds item structs in spite of the name; readers need not parse any text.
    std::vector<S::ItemStruct> reward_json;
    std::string reward_icon_name;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(CollectEventDungeonInfoData, id, priority, enemy_ids, need_play_count, reward_json, reward_icon_name)

/// A product of an exchange shop.
struct ContentsEventShopData {
    static constexpr std::string_view kDataName = "get_contentseventshop";

    std::string id;
    std::string contents_id;
    int priority = 0;
    std::string mail_desc_text_id;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;
    // The cost has the same three parts as the reward above and is independent of it, so the two
    // may differ in kind. BigInteger lets either amount exceed the range of int.
    E::ItemType cost_type{};
    std::string cost_value;
    BigInteger cost_amount;
    bool bulk_type = false;
    // Text here and in PlayerContentsEventShopData, so the two can be compared without conversion.
    std::string reset;
    int reset_value = 0;
    // Only the limit is stored here. The number bought is buy_count in
    // PlayerContentsEventShopData, and a check needs both rows.
    int purchase_limit = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(ContentsEventShopData, id, contents_id, priority, mail_desc_text_id, reward_type, reward_value,
               reward_amount, cost_type, cost_value, cost_amount, bulk_type, reset, reset_value, purchase_limit)

/// The purchases of one product of an exchange shop.
struct PlayerContentsEventShopData {
    static constexpr std::string_view kDataName = "get_player_event_limit_product";

    std::string id;
    std::string pid;
    std::string event_id;
    std::string item_id;
    std::string reset;
    int buy_count = 0;

    // The key is the purchase row's own id. A search by event_id or item_id has to compare those
    // fields.
    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(PlayerContentsEventShopData, id, pid, event_id, item_id, reset, buy_count)

}  // namespace asteron
