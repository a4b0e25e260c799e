// The kills that pay for skeins and for the stage pet's presents.

#include "server/feature.h"
#include "server/shared/kill_counts.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

// Keeps two kill totals in the account's KillCounts state, raised on the enemyKilled hook and read
// out by get_player_counting. The two are independent, so one kill can raise both, one or neither.
// The skein count depends on an account setting and an unlock, the stage pet count on a flag of
// the event and on this cap.
constexpr int kMostKillsForStagePet = 100000;

void CountKill(Context& context, const Params& event) {
    auto& counts = context.State<KillCounts>();
    if (context.Info().is_skein && IsUnlocked(context, UnLockType::Stage100059_Costume)) {
        ++counts.forSkein;
    }
    // The cap is tested before the increment, so the count stops at exactly 100000 and further
    // kills are dropped until ExchangePresents in pets.cpp lowers it.
    if (event.Flag("box_pet") && counts.forStagePet < kMostKillsForStagePet) {
        ++counts.forStagePet;
    }
}

Json GetCounting(Context& context) {
    const auto& counts = context.State<KillCounts>();
    return Json::Object({{"player_counting", Json::Object({{"kill_count_for_skein", counts.forSkein.ToString()},
                                                           {"kill_count_for_stage_pet", counts.forStagePet}})}});
}

const Feature kKillCounters = Feature().Action("get_player_counting", GetCounting).On(Hooks::enemyKilled, CountKill);

}  // namespace
}  // namespace asteron::server
