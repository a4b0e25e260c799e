// The play sync: it hands each event to its feature, and takes the wallet and the experience.

#include <algorithm>
#include <utility>

#include "server/feature.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

/// The client spends or earns these by itself, at prices that the server cannot recompute, so it takes the reported
/// amounts. Dia only moves by the server's actions: its own count stands.
constexpr std::string_view kReportedCurrencies[] = {"gold", "potion_heal", "equip_coin", "ample_syringe"};

bool& IsNewDayUntold(Context& context) {
    return context.State<bool>("new_day_untold");
}

void TakeWallet(Context& context, const Params& prms) {
    for (const S::ItemStruct& item : prms.Get<std::vector<S::ItemStruct>>("user_wallet")) {
        if (item.item_type == E::ItemType::stone) {
            continue;  // only load-test bots report stones, and the server's own count stands
        }
        Require(item.item_type == E::ItemType::currency && item.item_amount >= 0, "ERROR_SYNC_INVALID_WALLET");
        if (std::ranges::count(kReportedCurrencies, item.item_value) > 0) {
            Pay(context, item.item_value, Held(context, item.item_type, item.item_value));
            Grant(context, item.item_value, item.item_amount);
        }
    }
}

void TakeExp(Context& context, const Params& prms) {
    const auto exp = prms.Get<BigInteger>("exp");
    Require(exp >= 0, "ERROR_SYNC_INVALID_EXP");
    AddExp(context, BigInteger::Max(exp - context.Info().exp, 0));
}

/// Many times what the client gathers between two syncs: the kills of an enemy list or two, its potions and
/// compositions, the buffs, and an entry for each job, lab slot, piece of equipment, hero and stat that has changed.
/// Every other player waits while a sync is gone through, and its answer is kept.
constexpr std::size_t kMostEntries = 10000;

/// The events and the entries of their lists.
std::size_t CountEntries(const Json& events) {
    std::size_t count = events.Size();
    for (const Json& event : events.Items()) {
        for (const auto& [key, member] : event.Members()) {
            count += member.IsArray() ? member.Size() : 0;
        }
    }
    return count;
}

/// Returns the highest event id.
int HandleEvents(Context& context, const Params& prms, Json& payload) {
    const auto& handlers = Registry::Get().syncEvents;
    const std::vector<Params> events = prms.Objects("event_list");
    Require(CountEntries(prms.Get<Json>("event_list")) <= kMostEntries);
    int lastEventId = 0;
    for (const Params& event : events) {
        const auto handler = handlers.find(event.Text("event_type"));
        Require(handler != handlers.end());
        handler->second(context, event, payload);
        if (event.Has("event_id")) {
            lastEventId = std::max(lastEventId, event.Int("event_id"));
        }
    }
    return lastEventId;
}

Json SyncPlayStatus(Context& context, const Params& prms) {
    Json payload = Json::Object({
        {"mission_refresh", std::exchange(IsNewDayUntold(context), false)},
        {"player_account_info", Json::Object({{"buff", Json::Array()}})},
        {"equip_notice_list", Json::Array()},
        {"current_datetime", context.now},
    });
    const int lastEventId = HandleEvents(context, prms, payload);
    payload.Set("event_id", lastEventId);
    TakeWallet(context, prms);
    TakeExp(context, prms);
    Hooks::sync(context, prms, payload);
    return payload;
}

const Feature kPlaySync = Feature()
                              .Action("sync_play_status", SyncPlayStatus)
                              .On(Hooks::newDay, [](Context& context) { IsNewDayUntold(context) = true; })
                              .On(Hooks::login, [](Context& context, Json&) { IsNewDayUntold(context) = false; });

}  // namespace
}  // namespace asteron::server
