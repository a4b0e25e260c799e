/*
 * Plays a battle from the client's side without simulating it. The start answer fills the enemy
 * queue and the wallet; after that, kills move enemies from the front of the queue into a map of
 * pending events. A sync sends all pending events with the wallet, and its answer both refills the
 * queue and clears the events that the server has taken. Answers that lack a needed part end the
 * routine with an exception, which names the bot where the index is at hand.
 */
#include "tools/load-test/sync_bot.h"

#include <stdexcept>

#include "base/format.h"
#include "base/log.h"
#include "core/schema/json_convert.h"
#include "core/store/net_data_util.h"

namespace asteron {
namespace {

constexpr std::string_view kFirstStage = "100001";
constexpr int kKillsPerSync = 3;
constexpr int kExpPerKill = 10;
/// How much of the server's enemy list a bot takes when its own is used up.
constexpr int kSyncMonsterCount = 300;
/// What a bot claims to own of the things that it does not count.
constexpr int kClaimedPotions = 50;
constexpr int kClaimedStock = 100;

const Json& Required(const Json& payload, std::string_view key) {
    if (payload[key].IsNull()) {
        throw std::runtime_error(Format("An answer lacks \"{0}\"", key));
    }
    return payload[key];
}

}  // namespace

void SyncBot::KillEnemy() {
    if (monsterList.empty()) {
        throw std::runtime_error(Format("bot_{0} has no enemy left", index));
    }
    for (const S::DropStruct& drop : monsterList.front().drop_items) {
        if (drop.reward_type != E::ItemType::currency) {
            continue;
        }
        if (drop.reward_value == "gold") {
            gold += drop.reward_amount;
        } else if (drop.reward_value == "dia") {
            // `dia` is kept as an int, so the sum is narrowed back after the addition.
            dia = (dia + drop.reward_amount).ToInt();
        } else if (drop.reward_value == "equip_coin") {
            equipCoin += drop.reward_amount;
        }
    }
    // Queued before the pop, because the event takes its priority from the enemy at the front. The
    // first kill carries event id 1 and is filed under 1; AddEvent then moves the counter to 2.
    AddEvent({.event_type = "KILL_ENEMY", .event_id = eventId, .priority = monsterList.front().priority});
    monsterList.pop_front();
    exp += kExpPerKill;
}

void SyncBot::AddEvent(const S::IngameNetEventStruct& event) {
    // The map key comes from the counter, not from the event, so a caller has to put the current
    // `eventId` into the event itself. Acknowledge relies on the two being equal.
    eventDic[eventId++] = event;
}

Json SyncBot::GetUserWallet() const {
    using NetDataUtil::GetItemJObject;
    // The amounts are totals, the account's balance plus the drops so far, not the gains since the
    // last sync.
    return Json::Array({
        GetItemJObject(gold, E::ItemType::currency, "gold"),
        GetItemJObject(dia, E::ItemType::currency, "dia"),
        GetItemJObject(kClaimedPotions, E::ItemType::currency, "potion_heal"),
        GetItemJObject(equipCoin, E::ItemType::currency, "equip_coin"),
        GetItemJObject(kClaimedStock, E::ItemType::currency, "ample_syringe"),
        GetItemJObject(kClaimedStock, E::ItemType::stone, "0"),
        GetItemJObject(kClaimedStock, E::ItemType::stone, "1"),
        GetItemJObject(kClaimedStock, E::ItemType::stone, "2"),
    });
}

Routine SyncBot::CoPlay() {
    // If the start gets no usable answer, the enemy queue stays empty and the first KillEnemy
    // throws, which ends the bot.
    co_await CoStartBattle();
    do {
        co_await Seconds(term);
        for (int kill = 0; kill < kKillsPerSync; ++kill) {
            KillEnemy();
        }
        // Only a missing answer ends the loop. After an empty one the bot plays on, and its next
        // sync carries the old events along with the new.
        co_await CoSync();
    } while (answer);
}

Routine SyncBot::CoStartBattle() {
    co_await CoExchange(Json::Array({
        Body("start_battle", Json::Object({{"stage_id", kFirstStage}, {"wave_id", 1}})),
        Body("get_player_account_info"),
    }));
    if (!answer || answer->empty()) {
        co_return;
    }
    // `battle` has to be a copy: Required returns a reference, and the payload it is given here is
    // a temporary that is gone after this statement.
    const Json battle = Required(Payload(0, "start_battle"), "battle_info");
    const auto enemies = FromJson<std::vector<S::NetMonsterStruct>>(battle["enemy_list"]);
    monsterList.assign(enemies.begin(), enemies.end());
    bossStruct = FromJson<S::NetMonsterStruct>(battle["boss_info"]);

    const Json account = Payload(1, "get_player_account_info");
    exp = FromJson<BigInteger>(account["exp"]);
    gold = FromJson<BigInteger>(account["gold"]);
    equipCoin = FromJson<BigInteger>(account["equip_coin"]);
    dia = FromJson<int>(account["dia"]);
}

Routine SyncBot::CoSync() {
    Json events = Json::Array();
    for (const auto& [id, event] : eventDic) {
        events.Add(ToJson(event));
    }
    const Json prms =
        Json::Object({{"drone_check", false}, {"event_list", events}, {"user_wallet", GetUserWallet()}, {"exp", exp}});
    co_await CoExchange(Json::Array({Body("sync_play_status", prms)}));
    // Counted before the answer is looked at, so a sync that failed or came back empty stays in
    // the total without an acknowledgement, and the final report fails.
    ++syncCount;
    if (!answer || answer->empty()) {
        co_return;
    }
    Log::Info("1");
    const Json payload = Payload(0, "sync_play_status");
    TakeNewEnemies(payload["battle_info"]["enemy_list"]);
    Acknowledge(FromJson<int>(Required(payload, "event_id")));
}

Json SyncBot::Payload(std::size_t position, std::string_view api) const {
    // Needs a non-empty `answer`, which the callers check first. The position is that of the
    // request in the batch, so it has to follow the order in which the bodies were listed.
    const Json whole = Json::Parse(*answer);
    const Json& response = whole["responses"][position];
    if (response[api].IsNull()) {
        throw std::runtime_error(Format("bot_{0} got no \"{1}\" {2}", index, api, response["error_code"].AsString()));
    }
    return response[api];
}

/// Priorities rise by one, so the new enemies are the list's last ones.
void SyncBot::TakeNewEnemies(const Json& enemyList) {
    const auto listed = FromJson<std::vector<S::NetMonsterStruct>>(enemyList);
    const std::int64_t last = listed.empty() ? 0 : listed.back().priority;
    // If the queue ends at priority 300 and the list at 303, the last three entries are new. An
    // empty queue asks for 300 at once and throws if the list is shorter. An empty list gives a
    // negative count when enemies are still queued, and nothing is added.
    const std::int64_t newCount = monsterList.empty() ? kSyncMonsterCount : last - monsterList.back().priority;
    if (newCount > std::ssize(listed)) {
        throw std::runtime_error(Format("bot_{0} needs {1} enemies of a list of {2}", index, newCount, listed.size()));
    }
    if (newCount > 0) {
        monsterList.insert(monsterList.end(), listed.end() - newCount, listed.end());
    }
}

void SyncBot::Acknowledge(int lastEventId) {
    // Walks down from the acknowledged id to the first gap. With 4, 5 and 6 pending, an answer of
    // 6 clears all three; an answer of 5 leaves 6 to be sent again, and the sync does not count as
    // acknowledged. An id that is not pending clears nothing.
    for (int id = lastEventId; eventDic.contains(id); --id) {
        eventDic.erase(id);
    }
    if (eventDic.empty()) {
        ++acknowledgedCount;
    }
}

}  // namespace asteron
