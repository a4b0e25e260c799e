// The rush tower: every hero family climbs a tower of its own, for a ticket a clear.

#include <algorithm>

#include "core/rules/hero_family.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"
#include "server/shared/tickets.h"

namespace asteron::server {
namespace {

constexpr const char* kTicket = "tower_ticket";
// ChargeTicket and the new-day refill share this description, so both work on the same two account
// fields.
constexpr ModeTickets kTickets{.mode = "rush_tower", .ticket = kTicket, .held = &PlayerInfoData::tower_ticket,
                               .charged = &PlayerInfoData::tower_charge_count, .fullError = "ERROR_RUSH_MAX_TICKET",
                               .limitError = "ERROR_RUSH_MAX_CHARGE_COUNT"};

/// Every family stands on its first floor until it has cleared one.
void OpenTowers(Context& context) {
    // Adds only the rows that are missing, so calling it again leaves progress as it is. Whether
    // the player owns a hero of the family is not asked here but in ClearFloor.
    for (const auto& floor : context.tables.All<RushTowerData>()) {
        if (floor->priority == 1 && !context.rows.Find<PlayerRushTowerData>(floor->controller_name)) {
            context.rows.Put(PlayerRushTowerData{context.NewId(), floor->controller_name, 1});
        }
    }
}

bool OwnsFamily(Context& context, const std::string& family) {
    return std::ranges::any_of(context.rows.All<PlayerCharacterData>(), [&](const auto& hero) {
        return IsOfFamily(context.tables.Get<CharacterData>(hero->data_id)->anim_controller_name, family);
    });
}

Json GetTowers(Context& context) {
    OpenTowers(context);
    return Json::Object({{"player_tower", context.rows.AllJson<PlayerRushTowerData>()},
                         {"player_account_info", context.AccountInfo()}});
}

Json ChargeTicket(Context& context) {
    const Drops rewards = BuyTicket(context, kTickets);
    return Json::Object({{"rewards", ToJson(rewards)}, {"player_account_info", context.AccountInfo()}});
}

/// The floor to challenge is cleared once, by a fight; any floor below it may be swept many times.
Json ClearFloor(Context& context, const Params& prms) {
    const std::string family = prms.Text("char_name");
    const int number = prms.Int("stage_num");
    const int count = prms.Int("clear_count", 1);
    // A clear may arrive before the towers were ever listed, and the lookup below needs the
    // family's row.
    OpenTowers(context);
    const auto progress = context.rows.Find<PlayerRushTowerData>(family);
    const auto floor = context.tables.FindIf<RushTowerData>(
        [&](const RushTowerData& row) { return row.priority == number && row.controller_name == family; });
    // Has to come before the next lines, which read the progress row.
    Require(progress && floor && OwnsFamily(context, family), "ERROR_RUSH_INVALID_STAGE");
    // The stored number is the floor to challenge next, not the last one cleared. With 5 stored,
    // floor 5 passes with a count of 1 and is refused with 2, floor 3 may be swept ten times, and
    // floor 6 is refused.
    const bool isFirstClear = number == progress->stage_num && count == 1;
    Require(isFirstClear || number < progress->stage_num, "ERROR_RUSH_INVALID_STAGE");
    Pay(context, E::ItemType::currency, kTicket, count, "ERROR_RUSH_NOT_ENOUGH_TICKET");

    // A copy, since the amounts are multiplied below and the table's own row must keep its values.
    // Three sweeps of a floor that gives 50 pay 150.
    std::vector<S::ItemStruct> prizes = isFirstClear ? floor->first_reward_json : floor->repeat_reward_json;
    for (S::ItemStruct& prize : prizes) {
        prize.item_amount *= count;
    }
    const Drops rewards = Grant(context, prizes);
    if (isFirstClear) {
        // Only a first clear moves the tower on. After the top floor the number points to a floor
        // without a row, which the lookup above refuses, while the lower floors can still be
        // swept.
        ++progress->stage_num;
    }
    // Sweeps count toward the goal as well, one for each ticket spent.
    AddGoal(context, E::GoalType::RUSH_TOWER, "COUNT", count);
    // The same key as in GetTowers, but the list holds just the tower that was climbed.
    return Json::Object({{"player_tower", Json::Array().Add(ToJson(progress))},
                         {"rewards", ToJson(rewards)},
                         {"player_account_info", context.AccountInfo()}});
}

/// A sample's main hero has climbed about as far as its strength allows.
void ClimbMainTower(Context& context, const Sample& sample) {
    constexpr int kStagesPerFloor = 4;
    // Stage 42 gives floor 10; stages below 4 would give 0 and are lifted to 1, the floor where
    // each tower starts.
    const int floor = std::max(sample.stage / kStagesPerFloor, 1);
    // The row's key is the family name with an underscore added. The sample's other towers get
    // their rows from OpenTowers, at the first listing or clear.
    context.rows.Put(PlayerRushTowerData{context.NewId(), fmt::format("{}_", kMainHeroFamily), floor});
}

const Feature kRushTower =
    Feature()
        .Action("get_player_rush_info", GetTowers)
        .GuardedBy(Unlocked(UnLockType::Stage100030_RushTower, "ERROR_RUSH_INVALID_STAGE"))
        .Action("charge_tower_ticket", ChargeTicket)
        .Action("clear_rush_tower", ClearFloor)
        .On(Hooks::newDay, [](Context& context) { RefillTickets(context, kTickets); })
        .On(Hooks::sampleAccount, ClimbMainTower);

}  // namespace
}  // namespace asteron::server
