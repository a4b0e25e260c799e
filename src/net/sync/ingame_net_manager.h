#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "core/schema/records/battle.h"
#include "engine/component.h"
#include "net/net_connection.h"

namespace asteron {

struct PlayLedger;

/// Tells the server what the fight has earned, and gets the next enemies for it. It lives in the game scene. Kills,
/// potions and compositions queue here until they are acknowledged; everything else waits in the `PlayLedger`.
class IngameNetManager : public Component {
    COMPONENT(IngameNetManager, Component);

public:
    enum class EventType {
        USE_POTION,
        QUEST_UPGRADE,
        QUEST_GET_GOLD,
        QUEST_REMAIN_TIME,
        EQUIP_UPGRADE,
        EQUIP_COMPOSE,
        RELIC_LEVEL_UP,
        STAT_UPGRADE,
        CHARACTER_CARD_LEVEL_UP,
        CHAR_LEVEL_UPGRADE,
        AMPLE_LAB,
    };
    BOOST_DESCRIBE_NESTED_ENUM(EventType, USE_POTION, QUEST_UPGRADE, QUEST_GET_GOLD, QUEST_REMAIN_TIME, EQUIP_UPGRADE,
                               EQUIP_COMPOSE, RELIC_LEVEL_UP, STAT_UPGRADE, CHARACTER_CARD_LEVEL_UP, CHAR_LEVEL_UPGRADE,
                               AMPLE_LAB)

    /// None outside the game scene.
    static inline Ref<IngameNetManager> instance;

    /// The enemies still to fight, the one on the field first, and the stage's boss. They outlive the scene.
    static inline std::vector<S::NetMonsterStruct> monsterList;
    static inline S::NetMonsterStruct bossStruct;
    /// Replaces both with the "battle_info" of a "start_battle" answer.
    static void SetBattleInfo(const Json& battleInfo);

    /// The server's time as of the last sync answer.
    static inline DateTime currentNetDateTime;

    /// Whether the connection is busy or a sync is under way.
    static bool IsSending();

    /// Starts `CoSync`; does nothing outside the game scene.
    static void Sync(bool isWait = false, bool isShotLoading = true, bool isDroneCheck = true,
                     ResponseDelegate onSucceed = {});
    /// Waits for a free line and queues the sync; with `isWait` it ends only after the answer. `onSucceed` runs on every
    /// success, whatever the answer holds, since the sync's own handler applies what it holds: a screen that waits for
    /// the sync goes on from there.
    static Routine CoSync(bool isWait, bool isShotLoading, bool isDroneCheck, ResponseDelegate onSucceed = {});

    /// Only the latest level of a hero, or of one of its stats, is sent.
    static void AddStatUpgradeInfo(const S::IngameNetEventStruct& upgrade);
    static void AddCharLevelUpgradeInfo(const S::IngameNetEventStruct& upgrade);

    /// Queues it under the next event id, which it also writes into `event_id`.
    void AddEvent(S::IngameNetEventStruct event);
    /// Only a potion can be queued by its type alone; any other type is ignored.
    void AddEvent(EventType eventType);
    int GetNextEventId() const { return eventId; }

    /// After each kill, once its event is queued: moves on to the next enemy, and syncs when that is due.
    void KillMonster();

    /// A sync awaits its answer. Whoever handles a dropped batch clears it.
    bool isSyncing = false;

private:
    /// What an answer needs to know about its sync; the scene may be gone by then.
    struct SentSync;

    static void SetSyncResponse(const SentSync& sent, const Response& response);

    void Awake() override;
    Request BuildSyncRequest(bool isDroneCheck);
    void AcknowledgeEvents(int lastEventId);
    /// The priority of the latest kill that no answer has counted yet, or 0.
    int LastUncountedKill() const;
    Routine CoCheckSyncTerm();
    /// What the fight earned since the last sync would end with the process.
    static Routine CoSyncBeforeQuitting();
    Routine CoAutoReStarter(RoutineHandle refill);

    OrderedMap<int, S::IngameNetEventStruct> eventDic;
    int eventId = 1;

    /// How many enemies an empty list takes from an answer.
    int syncMonsterCount = 0;
    /// At or below this many enemies, every 25th kill syncs.
    int syncTermEnemyCount = 0;
    /// Real seconds without a sync after which the next kill sends one.
    int syncTerm = 0;
    int syncTermCheckTime = 0;
    bool isNeedSync = false;
    bool isDebugSyncNoti = false;
};

/// Waits, behind the loading indicator, until nothing is being sent.
Routine WaitForNetwork();

/// What comes before a request that changes the account: waits for a free line and queues a sync, so that the server
/// knows the kills and upgrades before it sees the request that is made next. It does not wait for the sync's answer.
Routine FlushPlayEvents(bool isDroneCheck = true);

}  // namespace asteron
