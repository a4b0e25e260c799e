#include "net/sync/ingame_net_manager.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/runs.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/store/net_data_service.h"
#include "core/store/net_data_util.h"
#include "engine/engine.h"
#include "engine/layout/describe.h"
#include "net/sync/play_ledger.h"
#include "net/sync/sync_event_list.h"
#include "net/sync/sync_hooks.h"

namespace asteron {
namespace {

constexpr std::string_view kSyncAction = "sync_play_status";
constexpr int kEnemiesBetweenSyncs = 25;
/// Game seconds that the fight may stand without enemies before the player is sent back to the title.
constexpr float kRestartPromptSeconds = 100;

/// The server lists its enemies with priorities that rise by one, so the new ones are the tail of its list. An answer
/// that left before the latest kills still lists their enemies, and a killed enemy never comes back.
void TopUpEnemies(const std::vector<Json>& serverList, int freshListLength, int64_t lastUncountedKill) {
    if (serverList.empty()) {
        return;
    }
    std::vector<S::NetMonsterStruct>& enemies = IngameNetManager::monsterList;
    const int64_t lastPriority = serverList.back()["priority"].AsInt();
    const int64_t missing = enemies.empty() ? std::min<int64_t>(freshListLength, lastPriority - lastUncountedKill)
                                            : lastPriority - enemies.back().priority;
    const auto firstNew = serverList.end() - std::clamp<int64_t>(missing, 0, std::ssize(serverList));
    std::transform(firstNew, serverList.end(), std::back_inserter(enemies), FromJson<S::NetMonsterStruct>);
}

using NetEvent = S::IngameNetEventStruct;

/// The highest value of `field` among the kills in the queue, 0 for none.
int HighestOfKills(const OrderedMap<int, NetEvent>& events, int NetEvent::* field) {
    int highest = 0;
    for (const NetEvent& event : events.Values()) {
        if (event.event_type == "KILL_ENEMY") {
            highest = std::max(highest, event.*field);
        }
    }
    return highest;
}

void ReportDailyFlags(const Json& payload) {
    if (payload["mission_refresh"].AsBool()) {
        SyncHooks::missionRefreshed();
        PlayerInfo()->drone_count = 0;
    }
    if (payload["drone_drop"].AsBool()) {
        SyncHooks::droneDropped();
    }
    SyncHooks::hotTimeReported(payload["hot_time_event_info"]);
}

void ReportNews(const Json& payload) {
    for (const Json& notice : payload["equip_notice_list"].Items()) {
        SyncHooks::equipNoticed(notice);
    }
    SyncHooks::acknowledged();
    if (const auto serverTime = DateTime::TryParse(payload["current_datetime"].AsString())) {
        IngameNetManager::currentNetDateTime = *serverTime;
        SyncHooks::serverTimeReported(*serverTime);
    }
}

/// The enemies, the server's time and the hooks of one run are not the next run's.
[[maybe_unused]] const bool kForgottenAtRunEnd =
    Runs::Restores(IngameNetManager::monsterList, IngameNetManager::bossStruct, IngameNetManager::currentNetDateTime,
                   SyncHooks::partTimeQuests);

}  // namespace

struct IngameNetManager::SentSync {
    Ref<IngameNetManager> manager;
    PlayLedger ledger;
    int syncMonsterCount = 0;
    /// The id of the last kill that the sync reports, 0 for none. An answer that acknowledges it has booked the
    /// albacoin of all the kills; one that stops short leaves them to be sent again.
    int lastKillEvent = 0;
};

DESCRIBE(IngameNetManager) {}

void IngameNetManager::Awake() {
    instance = this;
    syncTerm = NetDataUtil::GetGlobalSettingInt("sync_term");
    syncMonsterCount = NetDataUtil::GetGlobalSettingInt("sync_monster_count");
    syncTermEnemyCount = NetDataUtil::GetGlobalSettingInt("sync_client_monster_term");
    isDebugSyncNoti = NetDataUtil::GetGlobalSettingInt("show_sync_noti") == 1;
    StartRoutine(CoCheckSyncTerm());
    Listen(Engine::quitAsked, [this] { StartRoutine(CoSyncBeforeQuitting()); });
}

void IngameNetManager::SetBattleInfo(const Json& battleInfo) {
    monsterList = FromJson<std::vector<S::NetMonsterStruct>>(battleInfo["enemy_list"]);
    bossStruct = FromJson<S::NetMonsterStruct>(battleInfo["boss_info"]);
}

bool IngameNetManager::IsSending() {
    return NetConnection::IsSending() || (instance && instance->isSyncing);
}

void IngameNetManager::AddStatUpgradeInfo(const S::IngameNetEventStruct& upgrade) {
    PlayLedger::Current().statUpgradeDic[upgrade.char_id][upgrade.stat_type] = upgrade.level;
}

void IngameNetManager::AddCharLevelUpgradeInfo(const S::IngameNetEventStruct& upgrade) {
    PlayLedger::Current().charLevelUpgradeDic[upgrade.char_id] = upgrade.level;
}

void IngameNetManager::AddEvent(S::IngameNetEventStruct event) {
    event.event_id = eventId;
    eventDic[eventId++] = std::move(event);
}

void IngameNetManager::AddEvent(EventType eventType) {
    if (eventType == EventType::USE_POTION) {
        AddEvent({.event_type = EnumName(eventType)});
    }
}

void IngameNetManager::KillMonster() {
    if (!monsterList.empty()) {
        monsterList.erase(monsterList.begin());
    }
    const auto remaining = std::ssize(monsterList);
    if (remaining == 0) {
        RestartRoutine("CoAutoReStarter", CoAutoReStarter(StartRoutine(CoSync(true, true, true))));
    } else if (isNeedSync || (remaining <= syncTermEnemyCount && remaining % kEnemiesBetweenSyncs == 0)) {
        StartRoutine(CoSync(false, false, true));
    }
}

void IngameNetManager::Sync(bool isWait, bool isShotLoading, bool isDroneCheck, ResponseDelegate onSucceed) {
    if (instance) {
        instance->StartRoutine(CoSync(isWait, isShotLoading, isDroneCheck, std::move(onSucceed)));
    }
}

Routine IngameNetManager::CoSync(bool isWait, bool isShotLoading, bool isDroneCheck, ResponseDelegate onSucceed) {
    if (isShotLoading) {
        co_await WaitForNetwork();
    } else {
        co_await While(IsSending);
    }
    if (!instance) {
        co_return;
    }
    Request request = instance->BuildSyncRequest(isDroneCheck).SetOnSucceedEvenBare(std::move(onSucceed));
    instance->syncTermCheckTime = 0;
    // A pending restart drops the request. Waiting for it would put the indicator over the restart alert.
    instance->isSyncing = !NetConnection::isNeedRestart;
    instance->isNeedSync = false;
    if (isWait) {
        co_await request.CoCall(isShotLoading);
    } else {
        request.Call(isShotLoading);
    }
}

Request IngameNetManager::BuildSyncRequest(bool isDroneCheck) {
    const SentSync sent{this, PlayLedger::Current(), syncMonsterCount, HighestOfKills(eventDic, &NetEvent::event_id)};
    const auto quests = SyncHooks::partTimeQuests ? SyncHooks::partTimeQuests() : std::vector<Row<PlayerQuestData>>();
    return NetConnection::NewRequest(kSyncAction, [sent](const Response& response) { SetSyncResponse(sent, response); })
        .SetParams({{"drone_check", isDroneCheck},
                    {"event_list", BuildSyncEventList(sent.ledger, eventDic.Values(), quests)},
                    {"user_wallet", NetDataService::Instance().GetUserWallet()},
                    {"exp", PlayerInfo()->exp}})
        // A handler of its own, so that no answer, however broken, leaves the flag set.
        .SetOnResponse(WhileAlive([this] { isSyncing = false; }));
}

void IngameNetManager::SetSyncResponse(const SentSync& sent, const Response& response) {
    const Json& payload = response.json[kSyncAction];
    if (!payload.IsObject()) {
        return;
    }
    if (sent.manager) {
        sent.manager->AcknowledgeEvents(payload["event_id"].AsInt());
    }
    TopUpEnemies(payload["battle_info"]["enemy_list"].Items(), sent.syncMonsterCount,
                 sent.manager ? sent.manager->LastUncountedKill() : 0);
    ReportDailyFlags(payload);

    PlayLedger& ledger = PlayLedger::Current();
    ledger.AcknowledgeBuffs(payload);
    ledger.AcknowledgeQuestGold(payload);
    if (payload["event_id"].AsInt() >= sent.lastKillEvent) {
        ledger.AcknowledgeKills(sent.ledger);
    }
    if (response.IsSucceed()) {
        ledger.AcknowledgePurchases(sent.ledger);
    }

    ReportNews(payload);
    if (sent.manager && sent.manager->isDebugSyncNoti) {
        SyncHooks::debugNoticed("[DEBUG] 서버와 동기화 완료");
    }
}

void IngameNetManager::AcknowledgeEvents(int lastEventId) {
    while (eventDic.erase(lastEventId) > 0) {
        --lastEventId;
    }
}

int IngameNetManager::LastUncountedKill() const {
    return HighestOfKills(eventDic, &NetEvent::priority);
}

Routine IngameNetManager::CoCheckSyncTerm() {
    while (true) {
        co_await RealSeconds(1);
        if (!isNeedSync && ++syncTermCheckTime == syncTerm) {
            isNeedSync = true;
            syncTermCheckTime = 0;
        }
    }
}

Routine IngameNetManager::CoSyncBeforeQuitting() {
    const Engine::QuitHold hold;
    co_await CoSync(true, false, false);
}

Routine IngameNetManager::CoAutoReStarter(RoutineHandle refill) {
    co_await Seconds(kRestartPromptSeconds);
    // A hidden indicator means that the error handler has already dealt with this sync.
    if (refill.IsRunning() && NetConnection::IsLoadingShown()) {
        NetConnection::Exit();
        NetConnection::isNeedRestart = true;
        isSyncing = false;
        SyncHooks::stalled();
    }
}

Routine WaitForNetwork() {
    if (IngameNetManager::IsSending()) {
        const LoadingHold hold;
        co_await While(IngameNetManager::IsSending);
    }
}

Routine FlushPlayEvents(bool isDroneCheck) {
    return IngameNetManager::CoSync(false, true, isDroneCheck);
}

}  // namespace asteron
