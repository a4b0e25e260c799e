// Daily and repeat missions. A mission's progress is its goal counter less the counter's value at its start.

#include <algorithm>

#include "base/enum_names.h"
#include "core/schema/records/progress.h"
#include "core/schema/rows/quests.h"
#include "server/feature.h"
#include "server/shared/goals.h"

namespace asteron::server {
namespace {

using Mission = S::PlayerDailyMissionStruct;

std::vector<Mission>& Missions(Context& context) {
    return context.State<std::vector<Mission>>("missions");
}

Mission Issue(Context& context, const AchievementData& row) {
    const BigInteger start = GoalValue(context, row.goal_type, row.goal_value);
    return {
        .id = context.NewId(),
        .quest_id = row.id,
        .quest_type = EnumName(row.type),
        .goal_type = row.goal_type,
        .goal_value = row.goal_value,
        .goal_start_amount = start.ToInt(),
        .goal_end_amount = (start + row.goal_amount).ToInt(),
        .end_datetime = row.type == E::AchievementType::daily ? context.now.Date().AddDays(1) : DateTime::MaxValue(),
        .created_datetime = context.now,
    };
}

void RenewMissions(Context& context) {
    auto& missions = Missions(context);
    std::erase_if(missions, [&](const Mission& mission) { return mission.end_datetime <= context.now; });
    for (const auto& row : context.tables.All<AchievementData>()) {
        if (row->type != E::AchievementType::general &&
            std::ranges::count(missions, row->id, &Mission::quest_id) == 0) {
            missions.push_back(Issue(context, *row));
        }
    }
}

/// The client reads the goal type by name here.
Json MissionJson(const Mission& mission) {
    return ToJson(mission).Set("goal_type", EnumName(mission.goal_type));
}

Json GetMissions(Context& context) {
    Json missions = Json::Array();
    for (const Mission& mission : Missions(context)) {
        missions.Add(MissionJson(mission));
    }
    return missions;
}

const Feature kMissions = Feature().Action("get_player_mission", GetMissions).On(Hooks::newDay, RenewMissions);

}  // namespace
}  // namespace asteron::server
