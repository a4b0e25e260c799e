// The costume badges' dice bingo.

#include "server/feature.h"

namespace asteron::server {
namespace {

/// The equipment popup reads this each time it opens.
Json GetBingo(Context& context) {
    // TODO(items): add the board in progress as "player_bingo"; "tuto_bingo" sets the state "bingo_tuto"
    return Json::Object(
        {{"player_account_info", context.AccountInfo()}, {"is_bingo_tuto", context.State<bool>("bingo_tuto")}});
}

const Feature kBingo = Feature().Action("get_player_bingo", GetBingo);

}  // namespace
}  // namespace asteron::server
