// Achievements and the goal counters.

#include "server/feature.h"
#include "server/shared/goals.h"

namespace asteron::server {
namespace {

struct ClearedStep {
    std::string id;
    std::string achievement_id;
    DateTime clear_datetime;
};
ASTERON_FIELDS(ClearedStep, id, achievement_id, clear_datetime)

std::vector<ClearedStep>& ClearedSteps(Context& context) {
    return context.State<std::vector<ClearedStep>>("achievements");
}

Json GetAchievements(Context& context) {
    return ToJson(ClearedSteps(context));
}

Json GetRecordList(Context& context) {
    context.beside["player_record"] = AllGoals(context);
    return Json::Object();
}

const Feature kAchievements =
    Feature().Action("get_player_achievement", GetAchievements).Action("get_player_record_list", GetRecordList);

}  // namespace
}  // namespace asteron::server
