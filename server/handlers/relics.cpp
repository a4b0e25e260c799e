// Relics and their stones.

#include "core/rules/item_costs.h"
#include "core/rules/wallet.h"
#include "core/schema/rows/equipment.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

// Refuses both a cost list that is not exactly one stone entry and an amount that differs from the
// computed price.
constexpr std::string_view kWrongCost = "ERROR_RELIC_LEVELUP_INVALID_COST_AMOUNT";

// Raises a relic by one level. The request is checked in full before the first payment, and the
// amount it names is only compared with the server's own price, never charged as such.
Json RaiseRelic(Context& context, const Params& prms) {
    const auto owned = Require(context.rows.Find<PlayerRelicData>(prms.Text("relic_id")), "ERROR_RELIC_NOT_EXIST");
    const auto relic = context.tables.Get<RelicData>(owned->relic_id);
    Require(owned->level < relic->max_level, "ERROR_RELIC_LEVELUP_OVER_MAX_LEVEL");

    const std::vector<Params> costs = prms.Objects("cost_infos");
    Require(costs.size() == 1 && costs[0].Get<E::ItemType>("item_type") == E::ItemType::stone, kWrongCost);
    const std::string stone = costs[0].Text("item_value");
    // A relic whose attribute is "all" passes here with whichever stone the client names; the
    // others take only the stone of their attribute.
    Require(relic->attribute == "all" || stone == CommonUtil::GetUseStoneTID(relic->attribute),
            "ERROR_RELIC_INVALID_ATTRIBUTE");
    // The stone price and the copies needed both follow from the level before the raise, so the
    // increment has to stay below both payments.
    const BigInteger price = CommonUtil::GetRelicStoneCost(*relic, owned->level);
    Require(costs[0].Amount("item_amount") == price, kWrongCost);

    Pay(context, E::ItemType::stone, stone, price);
    Pay(context, E::ItemType::relic, relic->id, CommonUtil::GetRelicCopiesNeeded(owned->level),
        "ERROR_RELIC_UPGRADE_INVALID_COUNT");
    ++owned->level;
    AddGoal(context, E::GoalType::RELIC_LEVEL_UPGRADE);
    context.beside.Set("player_account_info", context.AccountInfoWith<PlayerStoneData>("stone"));
    return Json::Object({{"player_relic_info", ToJson(owned)}});
}

/// Two relics in three, with the copies and stones for a few levels.
void StockRelics(Context& context, const Sample& sample) {
    // At stage 60 an account gets 600 of each stone, and 60 / 25 = 2 extra levels on the relics it
    // is granted.
    constexpr int kStonesPerStage = 10;
    constexpr int kStagesPerLevel = 25;
    constexpr int kCopies[] = {6, 1, 0};
    if (sample.kind == Sample::Kind::Rival) {
        return;
    }
    for (const auto& stone : context.tables.All<StoneData>()) {
        Grant(context, E::ItemType::stone, stone->id, sample.stage * kStonesPerStage);
    }
    size_t index = 0;
    for (const auto& relic : context.tables.All<RelicData>()) {
        // The index runs through the copies in turn: relics 0, 3, 6 get six, relics 1, 4, 7 get
        // one, relics 2, 5, 8 none. Levels are added per drop that Grant returns, to the row found
        // under the drop's key.
        for (const auto& drop : Grant(context, E::ItemType::relic, relic->id, kCopies[index++ % std::size(kCopies)])) {
            context.rows.Find<PlayerRelicData>(drop.item_key)->level += sample.stage / kStagesPerLevel;
        }
    }
}

const Feature kRelics = Feature()
                            .Rows<PlayerRelicData>()
                            .Rows<PlayerStoneData>()
                            .Action("relic_level_up", RaiseRelic)
                            .On(Hooks::sampleAccount, StockRelics);

}  // namespace
}  // namespace asteron::server
