// The profile portrait.

#include "core/schema/rows/general.h"
#include "server/feature.h"
#include "server/shared/battle.h"

namespace asteron::server {
namespace {

Json SetPortrait(Context& context, const Params& prms) {
    const auto portrait = Require(context.tables.Find<PortraitData>(prms.Text("mascot_id")));
    // The picker offers a portrait as soon as a kill has raised the level, before the sync reports that kill.
    Require(ReachableLevel(context) >= portrait->condition_level, "ERROR_INVALID_LEVEL");
    context.Info().mascot_id = portrait->id;
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

const Feature kPortraits = Feature().Action("set_player_profile_char", SetPortrait);

}  // namespace
}  // namespace asteron::server
