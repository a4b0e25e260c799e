// Daily attendance: one reward a day, from a table that starts over each month.

#include "base/enum_names.h"
#include "core/schema/rows/quests.h"
#include "server/feature.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

// Keeps one attendance record in the player's state and turns it into at most one reward a day.
// TodaysReward decides whether there is something to claim, and both the status answer and the
// claim go through it. The newDay hook only lowers the flag, while newMonth replaces the whole
// record and with it the count of days taken.
PlayerAttendanceData& Record(Context& context) {
    return context.State<PlayerAttendanceData>("attendance");
}

/// None once today's is taken, or the table is used up for this month.
Row<AttendanceData> TodaysReward(Context& context) {
    const PlayerAttendanceData& record = Record(context);
    if (record.already_attendance) {
        return nullptr;
    }
    // The count is of days taken, not calendar days: after 4 claims row "5" is next, however many
    // days were missed.
    return context.tables.Find<AttendanceData>(std::to_string(record.cumulation_day + 1));
}

Json GetAttendance(Context& context) {
    // The flag sent is also true when the table has run out, even if nothing was taken today.
    return Json::Object(
        {{"already_attendance", !TodaysReward(context)}, {"player_attendance_info", ToJson(Record(context))}});
}

Json Attend(Context& context) {
    const auto day = Require(TodaysReward(context), "ERROR_ALREADY_ATTENDANCE");
    PlayerAttendanceData& record = Record(context);
    // The row above was found with the old count, so it has to be fetched before these two
    // changes.
    record.already_attendance = true;
    ++record.cumulation_day;
    const Drops reward = Grant(context, ParseEnum<E::ItemType>(day->item_type), day->item_value, day->item_amount);
    return Json::Object({{"attendance_info", Json::Array({ToJson(record)})}, {"reward", ToJson(reward)}});
}

void StartMonth(Context& context) {
    Record(context) = {.id = context.NewId(), .year = context.now.Year(), .month = context.now.Month()};
}

const Feature kAttendance =
    Feature()
        .Table<AttendanceData>("Attendance")
        .Action("get_player_attendance", GetAttendance)
        .Action("attendance", Attend)
        .On(Hooks::newMonth, StartMonth)
        .On(Hooks::newDay, [](Context& context) { Record(context).already_attendance = false; });

}  // namespace
}  // namespace asteron::server
