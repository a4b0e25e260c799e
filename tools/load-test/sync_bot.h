#pragma once

#include <deque>
#include <map>

#include "core/schema/records/battle.h"
#include "tools/load-test/bot.h"

namespace asteron {

/// Starts a battle, then keeps reporting three kills at a time in play syncs, as the game does.
class SyncBot final : public BaseBot {
public:
    /// Takes the first enemy's currencies and queues its kill. Throws when no enemy is left.
    void KillEnemy();
    void AddEvent(const S::IngameNetEventStruct& event);
    Json GetUserWallet() const;

    /// Syncs that have ended, and those of them whose answer acknowledged every event.
    int SyncCount() const { return syncCount; }
    int AcknowledgedCount() const { return acknowledgedCount; }

private:
    Routine CoPlay() override;
    Routine CoStartBattle();
    Routine CoSync();
    Json Payload(std::size_t position, std::string_view api) const;
    void TakeNewEnemies(const Json& enemyList);
    void Acknowledge(int lastEventId);

    std::deque<S::NetMonsterStruct> monsterList;
    S::NetMonsterStruct bossStruct;
    int eventId = 1;
    /// The events not yet acknowledged, by id.
    std::map<int, S::IngameNetEventStruct> eventDic;
    BigInteger exp;
    BigInteger gold;
    BigInteger equipCoin;
    int dia = 0;
    int syncCount = 0;
    int acknowledgedCount = 0;
};

}  // namespace asteron
