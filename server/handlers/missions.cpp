// Daily and repeat missions. A mission's progress is its goal counter less the counter's value at its start.

#include <algorithm>

#include "base/enum_names.h"
#include "core/schema/records/progress.h"
#include "core/schema/rows/quests.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

/// Claimed on the badge bingo's own screen, where it does not count as a cleared mission.
constexpr std::string_view kBadgeBingoMissionId = "ACHDY01013";

using Mission = S::PlayerDailyMissionStruct;

// A reference into the account's state under the key "missions": RenewMissions and ClaimMissions
// change the stored list through it.
std::vector<Mission>& Missions(Context& context) {
    return context.State<std::vector<Mission>>("missions");
}

// Takes a snapshot of the goal counter, so that what was done earlier does not count. With the
// counter at 120 and a goal_amount of 50, the mission starts at 120 and ends at 170. A daily
// mission runs out at the next midnight, the others have no end.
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
    // Has to come before the loop: an expired daily mission still in the list would pass for its
    // own replacement, and none would be issued. Its unclaimed reward goes with it.
    std::erase_if(missions, [&](const Mission& mission) { return mission.end_datetime <= context.now; });
    for (const auto& row : context.tables.All<AchievementData>()) {
        // A mission that is still in the list is kept with its start value, so running this twice
        // on a day changes nothing. Rows of type general get no mission here.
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

// The mark makes ClaimMissions refuse the mission until RenewMissions replaces it with a new one.
Drops FinishDaily(Context& context, Mission& mission, const AchievementData& row) {
    mission.reward_received = true;
    if (row.id != kBadgeBingoMissionId) {
        AddGoal(context, E::GoalType::MISSION_CLEAR);
    }
    return Grant(context, row.rewards);
}

/// Pays every full round at once, and starts the next with what is left over.
Drops FinishRounds(Context& context, Mission& mission, const AchievementData& row, const BigInteger& progress) {
    // Whole division, and at least 1 because ClaimMissions has checked the progress against
    // goal_amount. With a goal_amount of 50, a start of 120 and the counter at 250, progress is
    // 130: two rounds are paid, the start moves to 220 and the end to 270, and 30 carry over.
    const int rounds = (progress / row.goal_amount).ToInt();
    mission.goal_start_amount = (BigInteger(row.goal_amount) * rounds + mission.goal_start_amount).ToInt();
    // Built on the start that the line above has just moved, so the two must stay in this order.
    mission.goal_end_amount = (BigInteger(row.goal_amount) + mission.goal_start_amount).ToInt();
    Drops rewards;
    for (const S::DropStruct& reward : row.rewards) {
        rewards += GrantReward(context, reward, rounds);
    }
    return rewards;
}

Json ClaimMissions(Context& context, const Params& prms) {
    auto& missions = Missions(context);
    Drops rewards;
    Json states = Json::Array();
    // These ids are table ids, matched against quest_id, not the id that Issue gives each mission.
    // If one is listed twice, a daily mission is refused the second time and a repeat mission is
    // measured again from its moved start.
    for (const std::string& id : prms.Get<std::vector<std::string>>("mission_ids")) {
        const auto row = context.tables.Find<AchievementData>(id);
        const auto mission = std::ranges::find(missions, id, &Mission::quest_id);
        Require(row && mission != missions.end(), "ERROR_MISSION_INVALID_ID");
        Require(!mission->reward_received, "ERROR_MISSION_ALREADY_CLEAR");
        // Read anew for each id, since a daily mission claimed earlier in the same request raises
        // MISSION_CLEAR, which a later mission may have as its goal.
        const BigInteger progress =
            GoalValue(context, mission->goal_type, mission->goal_value) - mission->goal_start_amount;
        Require(progress >= row->goal_amount, "ERROR_MISSION_NOT_SATISFY");
        rewards += row->type == E::AchievementType::daily ? FinishDaily(context, *mission, *row)
                                                          : FinishRounds(context, *mission, *row, progress);
        // Added after the payout, so the client gets the mission with its new mark or its new
        // start and end.
        states.Add(MissionJson(*mission));
    }
    return Json::Object({{"rewards", ToJson(rewards)}, {"player_mission_info", states}});
}

const Feature kMissions = Feature()
                              .Action("get_player_mission", GetMissions)
                              .Action("mission_reward", ClaimMissions)
                              .On(Hooks::newDay, RenewMissions);

}  // namespace
}  // namespace asteron::server
