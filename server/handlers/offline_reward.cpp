// What the heroes earn while the player is away.

#include <algorithm>

#include "server/feature.h"
#include "server/session.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

// Pays gold and equip_coin at login for the time since the account was last seen. The absence is
// capped, turned into a number of kills and multiplied by what one kill brings, and the result is
// set beside the login's own answer.
constexpr TimeSpan kShortestAbsence = TimeSpan::FromMinutes(10);
constexpr TimeSpan kLongestPaidAbsence = TimeSpan::FromHours(8);
constexpr int kSecondsPerKill = 10;

void GrantOfflineReward(Context& context, Json&) {
    const TimeSpan absence = std::min(context.now - LastSeen(context), kLongestPaidAbsence);
    if (absence < kShortestAbsence) {
        return;
    }
    // Ten minutes give 60 kills, eight hours or more give 2880. A rest of less than ten seconds is
    // dropped.
    const int kills = static_cast<int>(absence.TotalSeconds()) / kSecondsPerKill;
    const auto stage = context.tables.Get<StageData>(context.Info().playable_stage);
    Drops drops = Grant(context, "gold", BestGoldPerKill(context) * kills);
    drops += Grant(context, "equip_coin", stage->enemy_equip_coin * kills);
    // off_time is the capped absence: after twelve hours away it reads 28800 seconds.
    context.beside.Set("off_reward", ToJson(drops)).Set("off_time", absence.TotalSeconds());
}

const Feature kOfflineReward = Feature().On(Hooks::login, GrantOfflineReward);

}  // namespace
}  // namespace asteron::server
