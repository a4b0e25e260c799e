/*
 * Row types for passes: the pass itself, its special-event and collect-event variants, and the
 * steps with their rewards. Schedule times are stored as optional text and turned into DateTime by
 * EventTime when an accessor is called, so the row keeps the form it was given. Steps are rows of
 * their own that point back to a pass through event_id. Id() returns the row's key by reference in
 * all four types.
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

/// A pass.
struct PassEventInfoData {
    static constexpr std::string_view kDataName = "PassEventInfoData";
    static constexpr std::string_view kTable = "PassEventInfo";

    std::string key;
    std::string type;
    bool is_accumulate = false;
    int priority = 0;
    std::string mail_desc_text_id;
    std::string desc_text_id;
    std::string sub_desc_text_id;
    std::string individual_day;
    // The optional keeps a time that was not given apart from one given as empty text, a
    // difference a plain string could not hold.
    std::optional<std::string> start_time;
    std::optional<std::string> end_time;

    const std::string& Id() const { return key; }
    // Converts on every call and caches nothing, so a changed end_time shows at once. What an
    // absent time turns into is decided by EventTime, not here. The start time has no such
    // accessor in this struct, so readers get its raw optional text.
    DateTime EndTime() const { return EventTime(end_time); }
};
ASTERON_FIELDS(PassEventInfoData, key, type, is_accumulate, priority, mail_desc_text_id, desc_text_id, sub_desc_text_id,
               individual_day, start_time, end_time)

/// The pass of a special event.
struct PassSpecialEventInfoData {
    static constexpr std::string_view kDataName = "PassSpecialEventInfoData";
    static constexpr std::string_view kTable = "PassSpecialEventInfo";

    std::string key;
    std::string type;
    std::string mail_desc_text_id;
    std::string desc_text_id;
    std::string sub_desc_text_id;
    std::string reward_desc_text_id;
    std::optional<std::string> start_time;
    std::optional<std::string> end_time;
    // A third moment beside start and end, held separately so that OverTime() can differ from
    // EndTime(). Nothing in the row enforces an order between the three.
    std::optional<std::string> over_time;
    std::string individual_day;
    std::string icon_name;
    int drop_range_max = 0;

    const std::string& Id() const { return key; }
    DateTime StartTime() const { return EventTime(start_time); }
    DateTime EndTime() const { return EventTime(end_time); }
    DateTime OverTime() const { return EventTime(over_time); }
};
ASTERON_FIELDS(PassSpecialEventInfoData, key, type, mail_desc_text_id, desc_text_id, sub_desc_text_id,
               reward_desc_text_id, start_time, end_time, over_time, individual_day, icon_name, drop_range_max)

/// One step of the pass `event_id`, with its free and its paid rewards.
struct PassEventRewardData {
    static constexpr std::string_view kDataName = "PassEventRewardData";
    static constexpr std::string_view kTable = "PassEventReward";

    std::string key;
    // Several steps can carry the same event_id, which is why Id() returns key instead. To gather
    // the steps of one pass, filter on this field.
    std::string event_id;
    int priority = 0;
    std::string goal_type;  ///< An `E::GoalType` name.
    std::string goal_value;
    // BigInteger, unlike the int priority, so a goal is not bound by the range of int.
    BigInteger goal_amount;
    std::string desc_text_id;
    // The free and the paid rewards are two separate lists that may differ in length, so an index
    // into one says nothing about the other.
    std::vector<S::ItemStruct> reward_json;
    std::vector<S::ItemStruct> paid_reward_json;

    const std::string& Id() const { return key; }
};
ASTERON_FIELDS(PassEventRewardData, key, event_id, priority, goal_type, goal_value, goal_amount, desc_text_id,
               reward_json, paid_reward_json)

/// The pass of the collect event.
struct PassCollectEventInfoData {
    static constexpr std::string_view kDataName = "PassCollectEventInfoData";
    static constexpr std::string_view kTable = "PassCollectEventInfo";

    std::string key;
    std::string type;
    std::string icon_name;
    std::string mail_desc_text_id;
    std::string desc_text_id;
    std::string sub_desc_text_id;
    std::string reward_desc_text_id;

    // This variant has no time fields, and so none of the time accessors of the special-event
    // pass.
    const std::string& Id() const { return key; }
};
ASTERON_FIELDS(PassCollectEventInfoData, key, type, icon_name, mail_desc_text_id, desc_text_id, sub_desc_text_id,
               reward_desc_text_id)

}  // namespace asteron
