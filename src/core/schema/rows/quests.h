/*
 * Row types for part-time jobs, achievements, main quests, attendance and mail, covering both the
 * fixed definitions and the player's progress. A job's definition and its progress are separate
 * rows joined by the quest id: one gives the pay and the interval, the other the level and the
 * time left. Id() returns a member by reference, so copy the string if it must outlast the row.
 * The types differ in how they store goals and rewards, as enum or as text, so code for one
 * doesn't always fit another.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/date_time.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"
#include "core/schema/records/expire_timer.h"
#include "core/schema/records/items.h"

namespace asteron {

/// A part-time job, which pays `get_gold` every `get_time` seconds.
struct QuestData {
    static constexpr std::string_view kDataName = "QuestData";
    static constexpr std::string_view kTable = "Quest";

    std::string id;
    std::string name_text;
    std::string icon_name;
    std::string type;
    int max_lv = 0;
    int get_time = 0;
    BigInteger up_albacoin;
    BigInteger get_gold;
    // Kept beside get_gold instead of a total for each level; the row does not compute the pay of
    // a level itself.
    BigInteger get_gold_growth;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(QuestData, id, name_text, icon_name, type, max_lv, get_time, up_albacoin, get_gold, get_gold_growth)

/// An achievement or a mission; `next_step` continues its chain.
struct AchievementData {
    static constexpr std::string_view kDataName = "AchievementData";
    static constexpr std::string_view kTable = "Achievement";

    std::string id;
    std::string desc_text;
    E::AchievementType type{};
    int order = 0;
    std::string next_step;
    // Already an enum, whereas MainQuestData holds its goal type as text. Code shared by the two
    // must convert one of them.
    E::GoalType goal_type{};
    std::string goal_value;
    // An int, so the goal can't exceed the range of int; MainQuestData uses BigInteger for the
    // same purpose.
    int goal_amount = 0;
    // A list, so one achievement can pay several rewards or none, while a main quest has room for
    // exactly one.
    std::vector<S::DropStruct> rewards;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(AchievementData, id, desc_text, type, order, next_step, goal_type, goal_value, goal_amount, rewards)

/// A main quest.
struct MainQuestData {
    static constexpr std::string_view kDataName = "MainQuestData";
    static constexpr std::string_view kTable = "MainQuest";

    std::string id;
    std::string desc_text;
    bool only_client_check = false;
    std::string goal_type;  ///< An `E::GoalType` name.
    std::string goal_value;
    BigInteger goal_amount;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(MainQuestData, id, desc_text, only_client_check, goal_type, goal_value, goal_amount, reward_type,
               reward_value, reward_amount)

/// The reward of one attendance day.
struct AttendanceData {
    // There is no kTable, although the row describes a reward and not the player; code that needs
    // that constant can't take this type.
    static constexpr std::string_view kDataName = "get_dailyreward";

    std::string id;
    std::string item_type;
    std::string item_value;
    int item_amount = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(AttendanceData, id, item_type, item_value, item_amount)

/// The level of a part-time job and the seconds to its next pay.
struct PlayerQuestData {
    static constexpr std::string_view kDataName = "get_player_quest_info";

    std::string quest_id;
    std::string quest_type;
    int level = 0;
    // A float, unlike the whole seconds of QuestData::get_time, so a countdown can keep fractions
    // between updates. It starts at 0 in a default row.
    float remain_time = 0;

    // The job's id serves as the key, which lets the same string find both this row and its
    // QuestData.
    const std::string& Id() const { return quest_id; }
};
ASTERON_FIELDS(PlayerQuestData, quest_id, quest_type, level, remain_time)

/// This month's attendance.
struct PlayerAttendanceData {
    static constexpr std::string_view kDataName = "get_player_attendance";

    std::string id;
    int year = 0;
    int month = 0;
    // A running number of days, held apart from already_attendance: the count alone does not tell
    // whether today is included.
    int cumulation_day = 0;
    bool already_attendance = false;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(PlayerAttendanceData, id, year, month, cumulation_day, already_attendance)

/// A mail; the mailbox starts `expireTimer` from `remain_seconds`.
struct PlayerMailData {
    static constexpr std::string_view kDataName = "get_player_mail_box";

    std::string id;
    std::string mail_type;
    std::string mail_desc;
    std::string item_type;
    std::string item_value;
    BigInteger item_amount;
    // Both times are DateTime values, so they can be used without parsing. The time left is given
    // separately as a number of seconds.
    DateTime send_dateTime;
    DateTime start_dateTime;
    int remain_seconds = 0;
    // The timer is a separate member: assigning remain_seconds later does not move it, so it has
    // to be started again to follow a new value.
    S::ExpireTimer expireTimer;

    const std::string& Id() const { return id; }
};
// expireTimer is listed with the other fields although its running state is set after the row
// exists, so code that walks the list meets it too.
ASTERON_FIELDS(PlayerMailData, id, mail_type, mail_desc, item_type, item_value, item_amount, send_dateTime,
               start_dateTime, remain_seconds, expireTimer)

}  // namespace asteron
