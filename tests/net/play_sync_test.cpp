/*
 * Feeds kills, upgrades and earnings into the play ledger and IngameNetManager, syncs them, and
 * checks what is sent and what an answer takes off again. The ledger and the members of the
 * manager used here, such as monsterList, are shared state: Sync turns them into an event list,
 * the object under sync_play_status acknowledges a part, and the rest travels with the next sync.
 * SyncHooks pass other news from the answer on to listeners. A test sets payload before the
 * exchange, as the answer is built from it then.
 */
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/engine.h"
#include "net/sync/ingame_net_manager.h"
#include "net/sync/play_ledger.h"
#include "net/sync/sync_hooks.h"
#include "tests/net/scripted_server.h"

namespace asteron {
namespace {

using testing::ElementsAre;

// Both ends are included, so Enemies(1, 5) has five entries, and a first above last gives none.
std::vector<S::NetMonsterStruct> Enemies(int first, int last) {
    std::vector<S::NetMonsterStruct> enemies;
    for (int priority = first; priority <= last; ++priority) {
        enemies.push_back({.priority = priority});
    }
    return enemies;
}

class PlaySync : public ScriptedServerTest {
protected:
    PlaySync() {
        // The settings and the player go into the store before the manager is created, so it finds
        // them from the start.
        for (const auto& [key, value] :
             {std::pair("sync_term", "60"), std::pair("sync_monster_count", "30"),
              std::pair("sync_client_monster_term", "100"), std::pair("show_sync_noti", "0")}) {
            PutRow(GlobalSettingData{key, value});
        }
        NetConnection::playerId = "me";
        PutRow(PlayerInfoData{.pid = "me"});
        manager = Node::Create("Net")->AddComponent<IngameNetManager>();
        // The hook reads payload when an answer is built, not now. A test can change payload
        // between two syncs without setting edit again.
        edit = [this](std::vector<Json>& elements) { elements.at(0).Set("sync_play_status", payload); };
    }

    void SyncNow() {
        IngameNetManager::Sync();
        Exchange();
    }

    // Looks at the first body of the latest batch, so there must be a batch, and the sync must be
    // the first request in it.
    const Json& SentEvents() const { return batches.back().bodies[0]["prms"]["event_list"]; }

    std::vector<std::string> SentTypes() const {
        std::vector<std::string> types;
        for (const Json& event : SentEvents().Items()) {
            types.push_back(event["event_type"].AsString());
        }
        return types;
    }

    /// One of everything that a sync can carry.
    void Play() {
        manager->AddEvent(IngameNetManager::EventType::USE_POTION);
        // Far beyond 64 bits, so the sum has to stay a big integer all the way to the wire.
        ledger.totalEarnGoldValue = BigInteger::Pow(10, 25);
        // The job entry means 3 rewards at level 2. "idle" has no counts and must not appear in
        // the event, just as the buff with 0 seconds below must not.
        ledger.totalEarnGoldDic = {{"job", {{2, 3}}}, {"idle", {}}};
        ledger.spendBuffTimeDic = {{"unused", 0}, {"gold", 9}};
        ledger.lstAmpleLabPacket = {{"4", 0, "a"}};
        ledger.last_change_idx = 0;
        ledger.equipUpgradeDic["sword"] = 5;
        IngameNetManager::AddCharLevelUpgradeInfo({.level = 6, .char_id = "hero"});
        IngameNetManager::AddStatUpgradeInfo({.stat_type = "ATK", .level = 7, .char_id = "hero"});
        // The same character and stat again: the later level replaces the earlier one, so a single
        // entry with 8 is sent.
        IngameNetManager::AddStatUpgradeInfo({.stat_type = "ATK", .level = 8, .char_id = "hero"});
    }

    Ref<IngameNetManager> manager;
    PlayLedger& ledger = PlayLedger::Current();
    Json payload = Json::Object();
};

// The purchase is queued only after the flush has let go, which puts it behind the sync.
Routine FlushAndBuy() {
    co_await FlushPlayEvents();
    NetConnection::NewRequest("buy").Call();
}

TEST_F(PlaySync, SendsEverythingInWireOrder) {
    // The quest "locked" keeps the default values and must stay out of the remaining times, while
    // "job" is sent with its 1.5.
    SyncHooks::partTimeQuests = [] {
        return std::vector{MakeRow(PlayerQuestData{"job", "", 2, 1.5f}), MakeRow(PlayerQuestData{"locked"})};
    };
    Play();
    SyncNow();
    // Parsing and dumping the expected text removes its layout only. The order of the events and
    // of their keys still counts.
    EXPECT_EQ(SentEvents().Dump(), Json::Parse(R"([
        {"event_type": "QUEST_GET_GOLD", "total_gold": 10000000000000000000000000,
         "quests": [{"quest_id": "job", "level": 2, "count": 3}]},
        {"event_type": "USE_POTION", "event_id": 1, "priority": 0, "stat_type": null, "level": 0, "char_id": null,
         "quest_id": null, "equip_id": null, "relic_id": null, "card_id": null, "use_stone_id": null,
         "compose_count": 0, "drop_gold_buff": 0, "box_pet": 0},
        {"event_type": "SPEND_BUFF", "buff_key": "gold", "spend_sec": 9},
        {"event_type": "QUEST_REMAIN_TIME", "quests": [{"quest_id": "job", "remain_time": 1.5}]},
        {"event_type": "AMPLE_LAB", "change": [{"slot": "4", "ample_idx": 0, "prob_id": "a"}], "last_change_idx": 0},
        {"event_type": "EQUIP_UPGRADE", "equip": [{"equip_id": "sword", "level": 5}]},
        {"event_type": "CHAR_LEVEL_UPGRADE", "characters": [{"character_id": "hero", "level": 6}]},
        {"event_type": "STAT_UPGRADE", "stat": [{"character_id": "hero", "stat_type": "ATK", "level": 8}]}
    ])")
                                       .Dump());
}

TEST_F(PlaySync, AnAnswerTakesOffOnlyWhatItAcknowledges) {
    const auto buff = PutRow(PlayerBuffData{"gold", 100});
    const auto lab = PutRow(PlayerAmpleInfoData{"me", {"a", "b"}});
    Play();
    // This acknowledges event 1, which is the potion, the 9 spent seconds, the three job rewards
    // and the full 10^25 of gold.
    payload = Json::Parse(R"({"event_id": 1, "player_account_info": {"buff": [{"id": "gold", "spend_sec": 9}]},
        "quests": [{"quest_id": "job", "level": 2, "count": 3}], "quest_total_gold": "10000000000000000000000000"})");
    IngameNetManager::Sync();
    // This and the next two changes come after the batch was made and before its answer, so the
    // answer must leave them alone.
    manager->AddEvent({.event_type = "KILL_ENEMY"});
    ledger.totalEarnGoldValue += 4;
    ledger.equipUpgradeDic["sword"] = 6;
    Exchange();
    // The 100 seconds held less the 9 that the answer confirms.
    EXPECT_EQ(buff->sec, 91);
    EXPECT_THAT(lab->ample_list, ElementsAre("b"));
    // Index 0 was waiting when the sync left; -1 means that no lab change is waiting any more.
    EXPECT_EQ(ledger.last_change_idx, -1);

    payload = Json::Object();
    SyncNow();
    // The sword is back because it rose from 5 to 6 after the batch had left. The character and
    // stat upgrades did not change in between, so they are gone.
    EXPECT_THAT(SentTypes(), ElementsAre("QUEST_GET_GOLD", "KILL_ENEMY", "QUEST_REMAIN_TIME", "EQUIP_UPGRADE"));
    // 10^25 + 4 less the acknowledged 10^25 leaves 4, and the job count of 3 less 3 drops its
    // entry from the list.
    EXPECT_EQ(SentEvents()[0].Dump(), R"({"event_type":"QUEST_GET_GOLD","total_gold":4,"quests":[]})");
}

TEST_F(PlaySync, AnAnswerThatAcknowledgesMoreQuestGoldThanIsHeldNeverReportsLessThanNone) {
    // So it may when the ledger started afresh while the answer to an older batch was on its way.
    ledger.totalEarnGoldValue = 4;
    // 9 acknowledged against 4 held would leave -5. The next report must say 0 instead.
    payload = Json::Parse(R"({"event_id": 0, "quests": [], "quest_total_gold": 9})");
    SyncNow();
    payload = Json::Object();
    SyncNow();
    EXPECT_EQ(SentEvents()[0].Dump(), R"({"event_type":"QUEST_GET_GOLD","total_gold":0,"quests":[]})");
}

TEST_F(PlaySync, AFailedSyncLosesNothingButANewSessionStartsClean) {
    Play();
    edit = [](std::vector<Json>& elements) { elements.at(0).Set("result", "false"); };
    SyncNow();
    // Kept as a copy, because SentEvents looks at the latest batch and would show the next sync
    // later on.
    const Json first = SentEvents();
    SyncNow();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(SentEvents(), first);

    // A request beside the sync is refused with a stopping code, so the server undoes the whole batch.
    edit = [](std::vector<Json>& elements) {
        elements.at(1).Set("result", "false").Set("error_code", "ERROR_NO_EVENT");
    };
    // The sync is queued first and the purchase right after it, so they share a batch as elements
    // 0 and 1, the order on which the edit above relies.
    IngameNetManager::Sync();
    NetConnection::NewRequest("buy").Call();
    Exchange();
    ASSERT_EQ(batches.back().bodies.Size(), 2u);
    manager->isSyncing = false;  // as the error handler does for a dropped batch
    edit = {};
    SyncNow();
    EXPECT_EQ(SentEvents(), first);

    // A changed session key marks a new login. Upgrades still waiting from the session before must
    // not be reported under it.
    NetConnection::sessionKey = "next login";
    SyncNow();
    EXPECT_THAT(SentTypes(), testing::Not(testing::Contains("STAT_UPGRADE")));
}

// The server books a kill's albacoin with the kill, so a purchase's answer lacks exactly the albacoin of the kills that
// no answer has acknowledged yet.
TEST_F(PlaySync, TheAlbacoinOfKillsStaysUntilAnAnswerAcknowledgesTheirEvents) {
    // Adds the event and its albacoin together, since an acknowledged event has to take exactly
    // its own share off.
    const auto kill = [&](int priority, int albacoin) {
        manager->AddEvent({.event_type = "KILL_ENEMY", .priority = priority});
        ledger.killAlbacoinValue += albacoin;
    };
    kill(1, 5);
    // A failed answer may still carry what the server had counted before it: here, none of the kills.
    payload = Json::Parse(R"({"event_id": 0})");
    edit = [this](std::vector<Json>& elements) {
        elements.at(0).Set("sync_play_status", payload).Set("result", "false");
    };
    SyncNow();
    // The failed answer acknowledges nothing, so the 5 of the first kill still come on top of 100.
    EXPECT_EQ(ledger.AlbacoinAfter(100), 105);

    edit = [this](std::vector<Json>& elements) { elements.at(0).Set("sync_play_status", payload); };
    payload = Json::Parse(R"({"event_id": 1})");
    IngameNetManager::Sync();
    kill(2, 3);
    Exchange();
    // Event 1 takes its 5 off. The second kill came after the sync had left, so its 3 remain and
    // 100 becomes 103.
    EXPECT_EQ(ledger.AlbacoinAfter(100), 103);
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"QUEST_GET_GOLD", "KILL_ENEMY", "QUEST_REMAIN_TIME"}));

    payload = Json::Parse(R"({"event_id": 2})");
    SyncNow();
    EXPECT_EQ(ledger.AlbacoinAfter(100), 100);
}

TEST_F(PlaySync, KillsSyncNearTheEndOfTheListAndAfterTheTerm) {
    IngameNetManager::monsterList = Enemies(1, 130);
    std::vector<size_t> syncedAt;
    const auto kill = [&] {
        // A kill may or may not start a sync. The exchange further down finishes each one, so that
        // IsSending on the next kill speaks of that kill alone.
        manager->KillMonster();
        if (IngameNetManager::IsSending()) {
            syncedAt.push_back(IngameNetManager::monsterList.size());
            // Only the sync that finds no enemy left holds the screen; the others run while play
            // goes on.
            EXPECT_EQ(NetConnection::IsLoadingShown(), IngameNetManager::monsterList.empty());
            Exchange();
        }
    };
    // The first kill, at 58 seconds, is within the sync_term of 60 and leaves 129 enemies without
    // a sync. Four seconds later the term is over, so the next kill syncs at 128. After that the
    // length of the list decides: 100, 75, 50, 25 and 0.
    RunSeconds(58);
    kill();
    RunSeconds(4);
    while (!IngameNetManager::monsterList.empty()) {
        kill();
    }
    EXPECT_THAT(syncedAt, ElementsAre(128, 100, 75, 50, 25, 0));
}

TEST_F(PlaySync, TopsUpWithTheEnemiesAfterTheLastOneHeld) {
    struct Case {
        std::vector<S::NetMonsterStruct> held, answered, expected;
    };
    // With 110 to 120 held, only 121 to 150 are added. With none held, the last 30 of the answer
    // are taken, as sync_monster_count says, or all of them if there are fewer. An answer that
    // ends at 5 adds nothing behind 9.
    const Case cases[] = {{Enemies(110, 120), Enemies(101, 150), Enemies(110, 150)},
                          {{}, Enemies(101, 150), Enemies(121, 150)},
                          {{}, Enemies(1, 5), Enemies(1, 5)},
                          {Enemies(1, 9), Enemies(1, 5), Enemies(1, 9)}};
    for (const Case& test : cases) {
        IngameNetManager::monsterList = test.held;
        payload["battle_info"]["enemy_list"] = ToJson(test.answered);
        SyncNow();
        EXPECT_EQ(ToJson(IngameNetManager::monsterList), ToJson(test.expected));
    }
}

// A slow answer, or one repeated after a lost one, lists the enemies as they were when its sync left.
TEST_F(PlaySync, AnAnswerFromBeforeTheLatestKillsBringsNoKilledEnemyBack) {
    for (const S::NetMonsterStruct& killed : Enemies(101, 130)) {
        manager->AddEvent({.event_type = "KILL_ENEMY", .priority = killed.priority});
    }
    IngameNetManager::monsterList.clear();
    // Only the first ten kills, 101 to 110, are acknowledged. The server therefore still lists 111
    // to 130, which are dead here, and just 131 to 140 may come in.
    payload["event_id"] = 10;
    payload["battle_info"]["enemy_list"] = ToJson(Enemies(111, 140));
    SyncNow();
    EXPECT_EQ(ToJson(IngameNetManager::monsterList), ToJson(Enemies(131, 140)));
}

TEST_F(PlaySync, PassesTheNewsOnInOrder) {
    // The hooks are separate from each other, so this one shared list is what shows the order
    // between them.
    std::vector<std::string> heard;
    SyncHooks::missionRefreshed.Add([&] { heard.push_back("mission"); });
    SyncHooks::droneDropped.Add([&] { heard.push_back("drone"); });
    SyncHooks::hotTimeReported.Add([&](const Json& info) { heard.push_back("hot " + info.Dump()); });
    SyncHooks::equipNoticed.Add([&](const Json& notice) { heard.push_back(notice["name"].AsString()); });
    SyncHooks::serverTimeReported.Add([&](DateTime time) { heard.push_back(time.ToString()); });
    PlayerInfo()->drone_count = 3;
    payload = Json::Parse(R"({"mission_refresh": true, "drone_drop": true, "hot_time_event_info": null,
        "equip_notice_list": [{"name": "lucky"}], "current_datetime": "2024-03-01 00:00:01"})");
    SyncNow();
    EXPECT_THAT(heard, ElementsAre("mission", "drone", "hot null", "lucky", "2024-03-01 00:00:01"));
    // The reported drop also sets the stored count back, from 3 to 0.
    EXPECT_EQ(PlayerInfo()->drone_count, 0);
    EXPECT_EQ(IngameNetManager::currentNetDateTime, DateTime(2024, 3, 1, 0, 0, 1));
}

TEST_F(PlaySync, AFlushWaitsForTheLineAndTravelsAheadOfItsRequest) {
    const Ref<Component> popup = Node::Create("Popup")->AddComponent<Component>();
    // This sync is already under way when the flush starts, so the flush has to wait, and it shows
    // the indicator meanwhile.
    IngameNetManager::Sync(false, false);
    popup->StartRoutine(FlushAndBuy());
    EXPECT_TRUE(NetConnection::IsLoadingShown());
    // A routine can be stopped in the middle of its wait. The indicator it holds must go with it,
    // or the screen would stay blocked.
    popup->StopAllRoutines();
    RunFrames();
    EXPECT_FALSE(NetConnection::IsLoadingShown());

    popup->StartRoutine(FlushAndBuy());
    RunSeconds(1);
    // The first batch is the sync from the start. The stopped routine sent no purchase, so the
    // second batch holds the sync of the new flush and then its purchase.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1].bodies[0]["api"], "sync_play_status");
    EXPECT_EQ(batches[1].bodies[1]["api"], "buy");
    EXPECT_FALSE(NetConnection::IsLoadingShown());
}

TEST_F(PlaySync, KillsDuringAPendingRestartLeaveTheScreenFree) {
    // Calls are dropped while a restart is pending, so no answer would come to take an indicator
    // down. The kills must therefore not raise one.
    NetConnection::isNeedRestart = true;
    manager->KillMonster();
    manager->KillMonster();
    Exchange();
    EXPECT_FALSE(NetConnection::IsLoadingShown());
}

TEST_F(PlaySync, OnlyAnUnansweredRefillPromptsARestart) {
    int prompts = 0;
    SyncHooks::stalled.Add([&] { ++prompts; });
    // This refill is answered, so the long waits that follow must bring no prompt.
    manager->KillMonster();
    RunSeconds(90);
    // An indicator raised by other code is no sign of a stalled refill.
    NetConnection::ShowLoading();
    RunSeconds(20);
    EXPECT_EQ(prompts, 0);

    // A locked batch is repeated without limit, so the refill below stays unanswered until the
    // stall check steps in.
    edit = [](std::vector<Json>& elements) { elements.at(0).Set("error_code", "ERROR_LOCKED_REQUEST"); };
    manager->KillMonster();
    RunSeconds(101);
    EXPECT_EQ(prompts, 1);
    // The stall ends the sync and clears the screen, while the restart flag holds back further
    // calls.
    EXPECT_TRUE(NetConnection::isNeedRestart);
    EXPECT_FALSE(manager->isSyncing);
    EXPECT_FALSE(NetConnection::IsLoadingShown());
}

TEST_F(PlaySync, TheGameEndsOnlyOnceTheServerHasHeardTheLastKills) {
    manager->AddEvent({.event_type = "KILL_ENEMY"});
    NetConnection::NewRequest("buy").Call();
    // The frames let the purchase leave alone, so the kill is still unsent when the game is asked
    // to quit.
    RunFrames();
    Engine::Quit();
    RunFrames();
    EXPECT_FALSE(Engine::IsQuitting());
    // The first exchange settles the purchase, and the second carries the sync with the last kill.
    // Quitting goes through only after that answer.
    Exchange();
    Exchange();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].bodies[0]["api"], "buy");
    EXPECT_THAT(SentTypes(), testing::Contains("KILL_ENEMY"));
    EXPECT_TRUE(Engine::IsQuitting());
}

}  // namespace
}  // namespace asteron
