// Timed account buffs.

#include <algorithm>

#include "core/schema/rows/battle.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

/// The client needs a row for every buff, running or not.
Json GetBuffs(Context& context) {
    for (const auto& buff : context.tables.All<BuffData>()) {
        if (!context.rows.Find<PlayerBuffData>(buff->id)) {
            context.rows.Put(PlayerBuffData{buff->id});
        }
    }
    return context.rows.AllJson<PlayerBuffData>();
}

void SpendSeconds(Context& context, const Params& event, Json& payload) {
    const auto buff = Require(context.rows.Find<PlayerBuffData>(event.Text("buff_key")));
    const int spent = std::min(event.Int("spend_sec"), buff->sec);
    buff->sec -= spent;
    payload["player_account_info"]["buff"].Add(Json::Object({{"id", buff->id}, {"spend_sec", spent}}));
}

const Feature kBuffs = Feature().Action("get_playerbuff", GetBuffs).SyncEvent("SPEND_BUFF", SpendSeconds);

}  // namespace
}  // namespace asteron::server
