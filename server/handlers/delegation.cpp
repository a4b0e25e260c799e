// Hero delegation.

#include "core/schema/records/progress.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

struct Delegations {
    static constexpr auto kKey = "delegations";

    std::vector<S::PlayerDelegateStruct> running;
    std::vector<S::PlayerDelegateWaveStruct> waves;
    int startedToday = 0;
    int completedDirectly = 0;
};
ASTERON_FIELDS(Delegations, running, waves, startedToday, completedDirectly)

Json GetDelegations(Context& context) {
    const auto& delegations = context.State<Delegations>();
    return Json::Object({
        {"player_delegate", ToJson(delegations.running)},
        {"player_delegate_waves", ToJson(delegations.waves)},
        {"player_account_info", context.AccountInfo()
                                    .Set("delegate_day_limit", delegations.startedToday)
                                    .Set("direct_delegate_count", delegations.completedDirectly)},
        {"current_datetime", context.now},
    });
}

const Feature kDelegation = Feature().Action("get_player_delegate", GetDelegations);

}  // namespace
}  // namespace asteron::server
