// The laboratory's permanent upgrades.

#include "core/rules/lab_upgrades.h"
#include "core/schema/rows/battle.h"
#include "server/feature.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

// Raises one laboratory upgrade by a single level for dia and answers with the new account info.
// The request's sub_type picks a LabUpgrade, whose member pointer leads to the level field in the
// account's info, so one action serves every upgrade. The unlock and the maximum are checked
// before payment, and the level is written last.
Json RaiseUpgrade(Context& context, const Params& prms) {
    const LabUpgrade* upgrade = LabUpgrade::Find(prms.Text("sub_type"));
    Require(upgrade != nullptr);
    int& level = context.Info().*upgrade->level;
    if (const auto step = Unlocks::LabStepAt(upgrade->id, level)) {
        RequireUnlocked(context, *step, "ERROR_PLAYER_INVALID_SUB_LEVEL");
    }
    // With a max_lv of 10, level 9 passes and becomes 10, and level 10 is refused.
    Require(level < context.tables.Get<FeverRizuruData>(upgrade->id)->max_lv, "ERROR_PLAYER_INVALID_SUB_LEVEL");
    // The price is read at the level before the raise, so the increment has to stay below this
    // line.
    Pay(context, "dia", upgrade->Price(context.tables, level));
    ++level;
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

const Feature kLaboratory = Feature().Action("sub_level_up", RaiseUpgrade);

}  // namespace
}  // namespace asteron::server
