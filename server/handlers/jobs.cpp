// Part-time jobs.

#include "core/schema/rows/quests.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

/// The gold itself comes with the reported wallet; the client only needs to hear which cycles are settled.
void SettleCycles(Context&, const Params& event, Json& payload) {
    Json settled = Json::Array();
    for (const Params& cycles : event.Objects("quests")) {
        settled.Add(Json::Object(
            {{"quest_id", cycles.Text("quest_id")}, {"level", cycles.Int("level")}, {"count", cycles.Int("count")}}));
    }
    payload.Set("quests", settled).Set("quest_total_gold", event.Amount("total_gold"));
}

void KeepRemainingTimes(Context& context, const Params& event) {
    for (const Params& report : event.Objects("quests")) {
        const auto job = Require(context.rows.Find<PlayerQuestData>(report.Text("quest_id")), "ERROR_QUEST_NOT_EXIST");
        job->remain_time = report.Get<float>("remain_time");
    }
}

const Feature kJobs = Feature()
                          .Rows<PlayerQuestData>()
                          .SyncEvent("QUEST_GET_GOLD", SettleCycles)
                          .SyncEvent("QUEST_REMAIN_TIME", KeepRemainingTimes);

}  // namespace
}  // namespace asteron::server
