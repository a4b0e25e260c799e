// The ample lab. The server rolls its outcomes ahead, and the client uses them in order.

#include "core/schema/rows/ample_lab.h"

#include "server/feature.h"
#include "server/shared/items.h"
#include "server/shared/odds.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

/// The client gets more only by reading the lab again.
constexpr std::size_t kRolledAhead = 3000;
constexpr double kSyringeChance = 0.05;

// The row is created on first use, so callers need no test for a missing lab.
Row<PlayerAmpleInfoData> Lab(Context& context) {
    const auto lab = context.rows.Find<PlayerAmpleInfoData>(context.pid);
    return lab ? lab : context.rows.Put(PlayerAmpleInfoData{context.pid});
}

bool IsSlotOpen(Context& context, int slot) {
    // Slots count from 0 and the rows are keyed by the same number as text. A slot without a row
    // counts as closed.
    const auto row = context.tables.Find<AmpleLabInfoData>(std::to_string(slot));
    return row && HasReached(context, row->unlock_stage);
}

Json GetLab(Context& context) {
    const auto lab = Lab(context);
    const auto odds = context.tables.All<AmpleLabProbData>();
    // Tops the list up to its full length: after 120 outcomes are used, 120 new ones go on the end
    // and the waiting ones keep their order. Without odds there is nothing to draw, so the list
    // stays as it is.
    while (!odds.empty() && lab->ample_list.size() < kRolledAhead) {
        lab->ample_list.push_back(Draw(context.random, odds)->id);
    }
    return Json::Object({{"player_ample", ToJson(lab)}});
}

void TakeChanges(Context& context, const Params& event) {
    const auto lab = Lab(context);
    auto& rolled = lab->ample_list;
    // The cast comes before the subtraction, so an empty list gives an upper bound of -1 and not a
    // huge unsigned number.
    const int lastUsed = event.Int("last_change_idx", 0, static_cast<int>(rolled.size()) - 1);
    for (const Params& change : event.Objects("change")) {
        const int slot = change.Int("slot", 0, lab->slot.size() - 1);
        const std::string& outcome = rolled[change.Int("ample_idx", 0, lastUsed)];
        // The client names the outcome it used, and it must equal the one rolled at that index.
        // What is stored is the server's own text.
        Require(IsSlotOpen(context, slot) && change.Text("prob_id") == outcome);
        lab->slot[slot] = outcome;
    }
    // Outcomes that were passed over go too: if the last used index is 4, five entries leave and
    // the former index 5 becomes 0. It must follow the loop, whose indexes refer to the uncut
    // list.
    rolled.erase(rolled.begin(), rolled.begin() + lastUsed + 1);
}

void DropSyringe(Context& context, S::NetMonsterStruct& enemy) {
    // The slot is tested first, so no random number is drawn while it is closed.
    if (IsSlotOpen(context, 0) && context.random.Chance(kSyringeChance)) {
        enemy.drop_items.push_back({E::ItemType::currency, "ample_syringe", 1});
    }
}

/// The late account has a few effects, which start locked, and syringes for a long hold of the button.
void StockSample(Context& context, const Sample& sample) {
    constexpr const char* kEffects[] = {"7", "14", "23"};
    constexpr int kSyringes = 20000;
    if (sample.kind == Sample::Kind::Late) {
        for (int slot = 0; slot < std::ssize(kEffects); ++slot) {
            Lab(context)->slot[slot] = kEffects[slot];
        }
        Grant(context, "ample_syringe", kSyringes);
    }
}

const Feature kAmpleLab = Feature()
                              .Action("get_player_amplelist", GetLab)
                              .SyncEvent("AMPLE_LAB", TakeChanges)
                              .On(Hooks::enemyListed, DropSyringe)
                              .On(Hooks::sampleAccount, StockSample);

}  // namespace
}  // namespace asteron::server
