// The stage ranking and the profiles that its rows open.

#include <algorithm>

#include "base/strings.h"
#include "core/schema/records/progress.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

constexpr int kListLength = 100;
constexpr int kScorePerStage = 1000;

/// Of two players on one wave, the older account leads.
std::vector<S::StageRankingStruct> Standings(Context& context) {
    std::vector<S::StageRankingStruct> standings;
    for (Context* player : context.Everyone()) {
        const PlayerInfoData& info = player->Info();
        const int score = ParseInt(info.playable_stage) * kScorePerStage + info.playable_wave;
        standings.push_back(
            {.pid = info.pid, .score = score, .mascot_id = info.mascot_id, .name = info.name, .exp = info.exp});
    }
    std::ranges::stable_sort(standings, std::greater(), &S::StageRankingStruct::score);
    for (int rank = 0; S::StageRankingStruct & entry : standings) {
        entry.rank = ++rank;
        entry.per = 100.0f * static_cast<float>(rank) / static_cast<float>(standings.size());
    }
    return standings;
}

Json GetRanking(Context& context) {
    auto standings = Standings(context);
    const Json own = ToJson(*std::ranges::find(standings, context.pid, &S::StageRankingStruct::pid));
    standings.resize(std::min<std::size_t>(standings.size(), kListLength));
    return Json::Object({{"ranking_list", ToJson(standings)}, {"my_rank", own}});
}

Json SetProfile(Context& context, const Params& prms) {
    context.State<Json>("simple_info") = prms.Get<Json>("info");
    return Json::Object();
}

const Feature kStageRanking =
    Feature().Action("get_stage_ranking", GetRanking).Action("set_player_simple_info", SetProfile);

}  // namespace
}  // namespace asteron::server
