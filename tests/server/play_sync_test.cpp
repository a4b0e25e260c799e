/*
 * Reports progress to the server as the game does in a sync, then checks what is stored, what is
 * answered and which error code refuses a report. Small helpers build the events as Json, a
 * TestPlayer sends them, and each test compares the answer with the player's rows or goal
 * counters. Table rows and holdings that an event is judged against are put in place before it is
 * sent. The last test sends no events and reads the mission list over two days instead.
 */
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/quests.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

// Puts the single entry in a list under listKey, beside the event type. Fields that belong to the
// event itself, not to the entry, are added by the caller with Set.
Json Section(const char* type, const char* listKey, TestPlayer::Members entry) {
    return Json::Object({{"event_type", type}, {listKey, Json::Array({Json::Object(entry)})}});
}

Json LevelUp(int level) {
    return Section("CHAR_LEVEL_UPGRADE", "characters", {{"character_id", "100"}, {"level", level}});
}

Json StatUpgrade(const char* stat, int level, const char* hero = "100") {
    return Section("STAT_UPGRADE", "stat", {{"character_id", hero}, {"stat_type", stat}, {"level", level}});
}

TEST(PlaySync, TakesTheReportedWalletAndExperienceButNotDia) {
    TestPlayer player;
    // At 41 digits the amount is far beyond 64 bits, and its last 1 would be lost on a way through
    // a double.
    const BigInteger gold = BigInteger::Pow(10, 40) + 1;
    const auto report = [&](const BigInteger& reportedGold, int exp) {
        Json request = player.SyncRequest({});
        request["prms"]["user_wallet"][0]["item_amount"] = reportedGold;
        request["prms"]["user_wallet"][1]["item_amount"] = 999;
        request["prms"]["exp"] = exp;
        return player.Post(player.Form({request}))[0]["error_code"].AsString();
    };
    // Gold follows the latest accepted report, here down from twice the amount, while experience
    // keeps 66 when 10 is reported after it. The refused report of -1 changes neither.
    EXPECT_EQ(report(gold * 2, 66), "");
    EXPECT_EQ(report(gold, 10), "");
    EXPECT_EQ(report(-1, 66), "ERROR_SYNC_INVALID_WALLET");

    const PlayerInfoData info = player.Info();
    EXPECT_EQ(info.gold, gold);
    EXPECT_EQ(info.dia, 0);
    EXPECT_EQ(info.exp, 66);
    EXPECT_EQ(info.level, 3);
}

// Every other player waits while the server goes through a sync, and its answer is kept.
TEST(PlaySync, TakesNoMoreEventsAndEntriesOfTheirListsThanTheGameCouldGather) {
    TestPlayer player;
    const auto potions = [](std::size_t count) {
        return std::vector<Json>(count, Json::Object({{"event_type", "USE_POTION"}, {"event_id", 1}}));
    };
    Json stats = StatUpgrade("hp", 1);
    // Repeats the one entry 10000 times within a single event. Together with the event that makes
    // 10001, one more than the 10000 plain events that are accepted at the end.
    stats["stat"] = Json::Array(std::vector<Json>(10000, stats["stat"][0]));

    EXPECT_EQ(player.SyncRefusal(potions(10001)), kBadRequest);
    EXPECT_EQ(player.SyncRefusal({stats}), kBadRequest);
    // The refused event would have raised hp to 1, so 0 shows that none of its entries was
    // applied.
    EXPECT_EQ(player.Rows<PlayerCharacterData>().at(0)->hp_level, 0);
    EXPECT_EQ(player.Sync(potions(10000))["event_id"].AsInt(), 1);
}

TEST(PlaySync, UpgradesCountOnceAndStayWithinTheirCaps) {
    TestPlayer player;
    player.Sync({LevelUp(3), StatUpgrade("attack", 300)});
    // The lower level 2 and the repeated attack 300 are accepted without an error, but they
    // neither lower the hero nor count again.
    player.Sync({LevelUp(2), StatUpgrade("attack", 300), StatUpgrade("critical_damage", 5)});

    const auto hero = player.Rows<PlayerCharacterData>().at(0);
    EXPECT_EQ(hero->level, 3);
    EXPECT_EQ(hero->attack_level, 300);
    EXPECT_EQ(hero->critdamage_level, 5);
    // Goals count the levels gained, not the events: from level 1 to 3 is 2, and 300 for attack
    // plus 5 for critical damage is 305.
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::CHAR_UPGRADE, "COUNT"), 2);
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::STAT_UPGRADE, "COUNT"), 305);
    // Attack was accepted at 300, so 301 is the first level past the cap; the last stat is refused
    // from its very first level.
    for (const Json& beyond : {LevelUp(51), StatUpgrade("hp", 301), StatUpgrade("super_critical_chance", 1)}) {
        EXPECT_EQ(player.SyncRefusal({beyond}), "ERROR_SYNC_INVALID_LEVEL") << beyond;
    }
    EXPECT_EQ(player.SyncRefusal({StatUpgrade("hp", 1, "200")}), "ERROR_NO_CHARACTER");
}

TEST(PlaySync, AcknowledgesJobCyclesAndNoMoreBuffSecondsThanAreLeft) {
    TestPlayer player;
    player.Edit([](Context& context) { context.rows.Put(PlayerBuffData{"buff_speed", 50}); });
    // The total is set on the event, beside the list. The server hands the list back unchanged and
    // returns the total under another name, quest_total_gold.
    const Json cycles =
        Section("QUEST_GET_GOLD", "quests", {{"quest_id", "0"}, {"level", 2}, {"count", 3}}).Set("total_gold", 90);
    const Json answer = player.Sync(
        {cycles, Json::Object({{"event_type", "SPEND_BUFF"}, {"buff_key", "buff_speed"}, {"spend_sec", 60}})});

    EXPECT_EQ(answer["quests"], cycles["quests"]);
    EXPECT_EQ(answer["quest_total_gold"].AsInt(), 90);
    // Only 50 of the 60 reported seconds were left, so 50 are acknowledged and the stored rest
    // stops at 0 instead of going negative.
    EXPECT_EQ(answer["player_account_info"]["buff"].Dump(), R"([{"id":"buff_speed","spend_sec":50}])");
    EXPECT_EQ(player.Rows<PlayerBuffData>().at(0)->sec, 0);
}

TEST(PlaySync, KeepsOnlyARemainingTimeThatIsAFiniteNumber) {
    TestPlayer player;
    player.Edit([](Context& context) { context.rows.Put(PlayerQuestData{"0", "alba", 1, 30}); });
    // The number is passed as text so that literals which no double can hold, such as 1e400, can
    // be tried as they are written.
    const auto report = [&](std::string_view number) {
        const Json event = Section("QUEST_REMAIN_TIME", "quests", {{"quest_id", "0"}, {"remain_time", "?"}});
        return player.SendWithNumber(player.SyncRequest({event}), number)["error_code"].AsString();
    };
    // 3.5e38 fits a double but not a float, whose largest value is about 3.4e38. The quoted forms
    // check that text is not a way round the limit.
    for (const char* beyond : {"1e300", "-1e300", "3.5e38", "1e400", "-1e400", R"("1e300")", R"("inf")"}) {
        EXPECT_EQ(report(beyond), kBadRequest) << beyond;
        EXPECT_EQ(player.Call("get_player_quest_info")[0]["remain_time"].AsFloat(), 30) << beyond;
    }
    EXPECT_EQ(report("12.5"), "");
    // 12.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(player.Call("get_player_quest_info")[0]["remain_time"].AsFloat(), 12.5f);
}

TEST(PlaySync, ARemainingTimeThatASaveKeptAsNullReadsAsNone) {
    TestPlayer player;
    // Before such times were refused, one that was not finite reached the save file as null.
    player.Edit([](Context& context) {
        context.rows.Put(PlayerQuestData{"0", "alba", 3, std::numeric_limits<float>::infinity()});
    });
    const Json job = player.Call("get_player_quest_info")[0];
    // Only the time is lost: the rest of the row, such as level 3, still reads as it was stored.
    EXPECT_EQ(job["level"].AsInt(), 3);
    EXPECT_EQ(job["remain_time"].AsFloat(), 0);
}

TEST(PlaySync, ComposesEquipmentAndLevelsTheNewItem) {
    TestPlayer player;
    player.AddTableRow(EquipData{.id = "9001", .type = "glove", .max_lv = 10});
    player.AddTableRow(EquipData{.id = "9002", .type = "glove", .max_lv = 10});
    // The third item has another type, so 9002 is the last of the gloves and has nothing to be
    // composed into.
    player.AddTableRow(EquipData{.id = "9003", .type = "eyewear"});
    player.Edit([](Context& context) { Grant(context, E::ItemType::equip, "9001", 11); });
    const auto compose = [](const char* id, int count) {
        return Json::Object(
            {{"event_type", "EQUIP_COMPOSE"}, {"event_id", 1}, {"equip_id", id}, {"compose_count", count}});
    };
    const auto levelUp = [](int level) {
        return Section("EQUIP_UPGRADE", "equip", {{"equip_id", "9002"}, {"level", level}});
    };

    // The order matters, as the player owns no 9002 until the first event has made it. Each
    // composition uses five items: 11 - 2 * 5 leaves 1 of 9001 and gives 2 of 9002.
    player.Sync({compose("9001", 2), levelUp(10)});
    const auto owned = player.Rows<PlayerEquipData>();
    EXPECT_EQ(owned.at(0)->count, 1);
    EXPECT_EQ(owned.at(1)->count, 2);
    EXPECT_EQ(owned.at(1)->level, 10);
    EXPECT_EQ(player.SyncRefusal({compose("9001", 1)}), "ERROR_EQUIP_COMPOSE_COUNT");
    // Two of 9002 would also be too few for a composition, yet the answer names the rank, so that
    // is checked before the count.
    EXPECT_EQ(player.SyncRefusal({compose("9002", 1)}), "ERROR_EQUIP_COMPOSE_MAX_RANK");
    EXPECT_EQ(player.SyncRefusal({levelUp(11)}), "ERROR_SYNC_INVALID_LEVEL");
}

TEST(PlaySync, LabChangesMustFollowTheRolledList) {
    TestPlayer player;
    player.AddTableRow(AmpleLabInfoData{"0", "100001"});
    player.AddTableRow(AmpleLabInfoData{"1", "100002"});
    player.AddTableRow(AmpleLabProbData{.id = "test_a", .prob = 50});
    player.AddTableRow(AmpleLabProbData{.id = "test_b", .prob = 50});
    const auto read = [&] { return player.Call("get_player_amplelist")["player_ample"]; };
    // Kept as the reference for the whole test: a refused change must leave this list as it is, or
    // rolled[2] would no longer be accepted further down.
    const Json rolled = read()["ample_list"];
    const auto change = [](const char* slot, const Json& outcome) {
        return Section("AMPLE_LAB", "change", {{"slot", slot}, {"ample_idx", 2}, {"prob_id", outcome}})
            .Set("last_change_idx", 2);
    };

    // The outcome must be the one rolled at the reported index, counted from 0. The second refusal
    // carries the right outcome but names slot 1, while the same change for slot 0 is accepted.
    EXPECT_EQ(player.SyncRefusal({change("0", "best")}), kBadRequest);
    EXPECT_EQ(player.SyncRefusal({change("1", rolled[2])}), kBadRequest);
    player.Sync({change("0", rolled[2])});
    const Json lab = read();
    EXPECT_EQ(lab["slot_0"], rolled[2]);
    // A change at index 2 uses up entries 0 to 2, so the new list starts with what was rolled[3].
    // The comparison covers the old remainder only, not what is rolled after it.
    EXPECT_TRUE(std::equal(rolled.Items().begin() + 3, rolled.Items().end(), lab["ample_list"].Items().begin()));
}

TEST(Missions, DailyOnesRestartFromTheCounterAndRepeatOnesGoOn) {
    TestPlayer player;
    player.AddTableRow(AchievementData{
        .id = "test_daily", .type = E::AchievementType::daily, .goal_type = E::GoalType::TUTO, .goal_value = "TEST"});
    player.AddTableRow(AchievementData{
        .id = "test_repeat", .type = E::AchievementType::repeat, .goal_type = E::GoalType::TUTO, .goal_value = "TEST"});
    std::map<std::string, Json> missions;
    for (int day = 0; day < 2; ++day) {
        // The goal is counted before the clock moves, so the counter reads 5 at the first visit
        // and 10 at the second.
        player.Edit([](Context& context) { AddGoal(context, E::GoalType::TUTO, "TEST", 5); });
        Clock::Advance(24 * 3600);
        const Json answer = player.Call("get_player_mission", {{"mission_type", "daily"}});
        for (const Json& mission : answer.Items()) {
            missions[mission["quest_id"].AsString()] = mission;
        }
    }
    // The map keeps the answer of the second visit. By then the daily mission has started over
    // from 10, while the repeating one still counts from 5, where it stood when first listed.
    EXPECT_EQ(missions["test_daily"]["goal_start_amount"].AsInt(), 10);
    EXPECT_EQ(missions["test_repeat"]["goal_start_amount"].AsInt(), 5);
    EXPECT_EQ(missions["test_daily"]["goal_type"].AsString(), "TUTO");
}

}  // namespace
}  // namespace asteron::server
