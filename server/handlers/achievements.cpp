// Achievements and the goal counters.

#include <algorithm>

#include "core/schema/rows/quests.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

// One claimed step: `id` is the new id of this record, while `achievement_id` names the table row.
struct ClearedStep {
    std::string id;
    std::string achievement_id;
    DateTime clear_datetime;
};
ASTERON_FIELDS(ClearedStep, id, achievement_id, clear_datetime)

std::vector<ClearedStep>& ClearedSteps(Context& context) {
    return context.State<std::vector<ClearedStep>>("achievements");
}

bool IsCleared(Context& context, const std::string& achievementId) {
    return std::ranges::count(ClearedSteps(context), achievementId, &ClearedStep::achievement_id) > 0;
}

/// A chain is climbed in order, however far its counter has run ahead.
bool IsReached(Context& context, const AchievementData& step) {
    // The first step of a chain has no row before it and depends on its counter alone. With goals
    // of 10 and 20 and a counter at 25, the second step is reached only once the first is claimed.
    const auto before =
        context.tables.FindIf<AchievementData>([&](const AchievementData& row) { return row.next_step == step.id; });
    return (!before || IsCleared(context, before->id)) &&
           GoalValue(context, step.goal_type, step.goal_value) >= step.goal_amount;
}

Json GetAchievements(Context& context) {
    return ToJson(ClearedSteps(context));
}

Json GetRecordList(Context& context) {
    // The counters travel beside the payload, which stays empty.
    context.beside["player_record"] = AllGoals(context);
    return Json::Object();
}

Json ClaimAchievements(Context& context, const Params& prms) {
    Drops rewards;
    Json records = Json::Array();
    // Each claim is recorded before the next id is checked, so a chain can be claimed in one call
    // if its steps are listed in order. A refusal midway undoes the earlier claims as well.
    for (const std::string& id : prms.Get<std::vector<std::string>>("achievement_ids")) {
        const auto step = context.tables.Find<AchievementData>(id);
        Require(step && step->type == E::AchievementType::general, "ERROR_ACHIEVEMENT_INVALID_ID");
        // An id listed twice is refused at its second turn.
        Require(!IsCleared(context, id), "ERROR_ACHIEVEMENT_ALREADY_CLEAR");
        Require(IsReached(context, *step), "ERROR_ACHIEVEMENT_NOT_SATISFY");
        records.Add(ToJson(ClearedSteps(context).emplace_back(ClearedStep{context.NewId(), id, context.now})));
        rewards += Grant(context, step->rewards);
        // Counting inside the loop lets a later id in the list profit from this claim.
        AddGoal(context, E::GoalType::ACHIEVEMENT_CLEAR);
    }
    return Json::Object({{"rewards", ToJson(rewards)}, {"player_achievement_info", records}});
}

const Feature kAchievements = Feature()
                                  .Action("get_player_achievement", GetAchievements)
                                  .Action("get_player_record_list", GetRecordList)
                                  .Action("achievement_reward", ClaimAchievements);

}  // namespace
}  // namespace asteron::server
