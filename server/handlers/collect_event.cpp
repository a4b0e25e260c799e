// The collect event: its coins, its dungeon and the points of its passes.
#include "core/schema/rows/collect_event.h"

#include <algorithm>

#include "base/strings.h"
#include "core/schema/rows/passes.h"
#include "server/feature.h"
#include "server/shared/collect_event.h"
#include "server/shared/items.h"
#include "server/shared/shop.h"

namespace asteron::server {
namespace {

// Multiplied by the stage of the sample, so a sample at stage 50 gains 500 coins.
constexpr int kCoinsPerSampleStage = 10;

// What one account has gained and played in the event. The coins it can still spend are not here:
// they are an item, granted in Gather and paid in ClearDungeon.
struct Gathering {
    static constexpr auto kKey = "collect_event";
    /// Every coin gained, the spent ones too.
    BigInteger coins;
    // Picks the price of the next play and goes back to zero on a new day.
    int playsToday = 0;
    // Kept across days, since it is what opens the dungeons that ask for earlier clears.
    int clears = 0;
};
ASTERON_FIELDS(Gathering, coins, playsToday, clears)

/// The coins that all players have gathered.
BigInteger& Total(Context& context) {
    return context.Shared<BigInteger>("collect_event_total");
}

// The condition accepts every row, so the table is expected to hold one event. Null when the table
// is empty; the dates are left to the callers.
Row<CollectEventInfoData> TheEvent(Context& context) {
    return context.tables.FindIf<CollectEventInfoData>([](const auto&) { return true; });
}

// The start belongs to the event and the end does not. A null event is simply not playable.
bool IsPlayable(Context& context, const Row<CollectEventInfoData>& event) {
    return event && event->StartTime() <= context.now && context.now < event->EndTime();
}

// Raises three tallies together: the item that can be spent, the account's lifetime gain and the
// total of all players. Coins granted past this method would be missing from the pass points.
void Gather(Context& context, const CollectEventInfoData& event, const BigInteger& coins) {
    Grant(context, E::ItemType::collect_event, event.id, coins);
    context.State<Gathering>().coins += coins;
    Total(context) += coins;
}

/// Coins travel as 32-bit numbers.
Json RecordOf(Context& context, const CollectEventInfoData& event) {
    const auto& gathering = context.State<Gathering>();
    // After gaining 300 coins and spending 100, num is 200 and stack_num is 300.
    return Json::Object({{"event_id", event.id},
                         {"play_count", gathering.playsToday},
                         {"stack_play_count", gathering.clears},
                         {"num", Held(context, E::ItemType::collect_event, event.id).ToInt()},
                         {"stack_num", gathering.coins.ToInt()}});
}

Json GetRecord(Context& context) {
    // The dates are not checked, so the record can be read before the event starts and after it
    // ends.
    const auto event = Require(TheEvent(context), "ERROR_NO_EVENT");
    return Json::Object(
        {{"player_collect_event_info", RecordOf(context, *event)}, {"collect_event_total", Total(context).ToString()}});
}

/// Only a won play is reported, so only that is paid for.
Json ClearDungeon(Context& context, const Params& prms) {
    const auto event = Require(TheEvent(context), "ERROR_NO_EVENT");
    // The dungeon goes by OverTime, while coins drop until EndTime.
    Require(event->StartTime() <= context.now && context.now < event->OverTime(), "ERROR_NO_EVENT");
    const auto dungeon =
        Require(context.tables.Find<CollectEventDungeonInfoData>(prms.Text("stage_id")), "ERROR_INVALID_STAGE_NUM");
    auto& gathering = context.State<Gathering>();
    // Compared before this play is counted: a dungeon that needs 3 clears opens for the fourth
    // play at the earliest.
    Require(gathering.clears >= dungeon->need_play_count, "ERROR_EVENT_PLAY_NOT_ENOUGH_CONDITION");

    // The price rises with each play of the day and stays at the last entry. With prices 5, 10 and
    // 20, the plays cost 5, 10, 20, 20 and so on. The list must not be empty, or at() throws.
    const std::vector<int>& prices = event->event_dungeon_play_need_count;
    Pay(context, E::ItemType::collect_event, event->id,
        prices.at(std::min<size_t>(gathering.playsToday, prices.size() - 1)));
    ++gathering.playsToday;
    ++gathering.clears;
    return Json::Object({{"rewards", ToJson(Grant(context, dungeon->reward_json))}});
}

void DropCoins(Context& context, const Params&) {
    if (const auto event = TheEvent(context); IsPlayable(context, event)) {
        Gather(context, *event, event->enemy_drop_amount);
    }
}

void TellPassPoints(Context& context, const PassEventRewardData& step, BigInteger& points) {
    // Overwrites the points. Both sources count gained coins, so spending in the dungeon never
    // lowers the progress of a pass.
    points = Contains(step.event_id, "TOGETHER") ? Total(context) : context.State<Gathering>().coins;
}

void StockSample(Context& context, const Sample& sample) {
    // Works outside the event's dates too, and through Gather the sample's coins also count in the
    // shared total.
    if (const auto event = TheEvent(context)) {
        Gather(context, *event, sample.stage * kCoinsPerSampleStage);
    }
}

const Feature kCollectEvent =
    Feature()
        .Table<CollectEventInfoData>("CollectEventInfo")
        .Table<CollectEventDungeonInfoData>("CollectEventDungeonInfo")
        .Action("get_player_collect_event", GetRecord)
        .Action("clear_collect_event_dungeon", ClearDungeon)
        .On(Hooks::enemyKilled, DropCoins)
        .On(Hooks::collectPassPoints, TellPassPoints)
        .On(Hooks::sampleAccount, StockSample)
        .On(Hooks::newDay, [](Context& context) { context.State<Gathering>().playsToday = 0; });

}  // namespace

// Holds one record or none: without an event the answer is an empty list, where GetRecord fails.
Json CollectEventRecords(Context& context) {
    Json records = Json::Array();
    if (const auto event = TheEvent(context)) {
        records.Add(RecordOf(context, *event));
    }
    return records;
}

}  // namespace asteron::server
