// Timed account buffs.

#include <algorithm>

#include "core/schema/rows/battle.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

/// The client needs a row for every buff, running or not.
Json GetBuffs(Context& context) {
    for (const auto& buff : context.tables.All<BuffData>()) {
        // Only missing rows are added; a new row put over a running buff would lose its remaining
        // seconds.
        if (!context.rows.Find<PlayerBuffData>(buff->id)) {
            context.rows.Put(PlayerBuffData{buff->id});
        }
    }
    return context.rows.AllJson<PlayerBuffData>();
}

void SpendSeconds(Context& context, const Params& event, Json& payload) {
    const auto buff = Require(context.rows.Find<PlayerBuffData>(event.Text("buff_key")));
    // Capped at what is left: a report of 30 seconds against 20 spends 20 and leaves 0. The
    // payload carries the capped number.
    const int spent = std::min(event.Int("spend_sec"), buff->sec);
    buff->sec -= spent;
    // Adds an entry for each event, so a buff can appear more than once in one sync.
    payload["player_account_info"]["buff"].Add(Json::Object({{"id", buff->id}, {"spend_sec", spent}}));
}

// Bought, advert and free uses all end here. The seconds are set, not added up, because a buff
// with time left is refused. Payment and the record of the free use are left to the callers.
Json StartBuff(Context& context, const BuffData& buff, int seconds) {
    const auto owned = context.rows.Find<PlayerBuffData>(buff.id);
    Require(!owned || owned->sec == 0, "ERROR_BUFF_REMAIN_TIME");
    context.rows.Put(PlayerBuffData{buff.id, seconds});
    AddGoal(context, E::GoalType::USE_BUFF);
    return Json::Object({{"player_account_info", context.AccountInfoWith<PlayerBuffData>("buff")}});
}

Json BuyBuff(Context& context, const Params& prms) {
    const auto buff = Require(context.tables.Find<BuffData>(prms.Text("buff_status")));
    // An advert use takes no payment and ignores is_big.
    if (prms.Flag("is_ad")) {
        return StartBuff(context, *buff, buff->use_time);
    }
    const bool isBig = prms.Flag("is_big");
    // Price and duration hang on the same flag and have to stay paired.
    Pay(context, "dia", isBig ? buff->big_dia : buff->dia);
    return StartBuff(context, *buff, isBig ? buff->big_dia_time : buff->dia_time);
}

/// Each buff is free once, for as long as an advert gives it.
Json TryBuff(Context& context, const Params& prms) {
    const auto buff = Require(context.tables.Find<BuffData>(prms.Text("buff_status")));
    // The goal under the buff's id doubles as the record of its free use. BuyBuff adds no goal
    // under that id, so buying a buff does not use up the free one.
    Require(GoalValue(context, E::GoalType::USE_BUFF, buff->id) < 1, "ERROR_BUFF_MAINQUEST_ALREADY_USE");
    AddGoal(context, E::GoalType::USE_BUFF, buff->id);
    return StartBuff(context, *buff, buff->use_time);
}

/// The late sample has had its free uses.
void StockSample(Context& context, const Sample& sample) {
    if (sample.kind == Sample::Kind::Late) {
        for (const auto& buff : context.tables.All<BuffData>()) {
            // Raises the count that TryBuff checks, so main_quest_buff is refused for this
            // account. No buff is started.
            AddGoal(context, E::GoalType::USE_BUFF, buff->id);
        }
    }
}

const Feature kBuffs = Feature()
                           .Action("get_playerbuff", GetBuffs)
                           .Action("buy_player_buff", BuyBuff)
                           .Action("main_quest_buff", TryBuff)
                           .SyncEvent("SPEND_BUFF", SpendSeconds)
                           .On(Hooks::sampleAccount, StockSample);

}  // namespace
}  // namespace asteron::server
