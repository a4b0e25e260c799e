/*
 * Plays battles, drone flights and the stage ranking through the server's actions and compares the
 * answers with the stored player. A battle has to be started before it can be ended or its kills
 * synced, so the helpers start one and clear or report it. Time is moved by hand to reach the hot
 * time, the next drone and the next day. Limits are checked from both sides where the data allows
 * it.
 */
#include "server/shared/goals.h"
#include "server/shared/progress.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

Json Start(TestPlayer& player, const std::string& stage, int wave) {
    return player.Call("start_battle", {{"stage_id", stage}, {"wave_id", wave}})["battle_info"];
}

Json Clear(TestPlayer& player) {
    // Fights wherever the player stands now, so calling this repeatedly walks up the waves one by
    // one.
    Start(player, player.Info().playing_stage, player.Info().playing_wave);
    return player.Call("end_battle", {{"is_clear", true}});
}

Json Kill(int eventId, int priority) {
    // The event id numbers the client's reports and the priority names the enemy in the battle's
    // list; the two are counted separately.
    return Json::Object({{"event_type", "KILL_ENEMY"}, {"event_id", eventId}, {"priority", priority}, {"box_pet", 1}});
}

TEST(Battle, BossesLeadThroughTheWavesAndPayDiaOnlyOnce) {
    TestPlayer player;
    EXPECT_EQ(Clear(player)["player_account_info"]["playable_wave"].AsInt(), 2);
    Clear(player);
    // The third clear leads to the next stage, so the first stage has three waves.
    EXPECT_EQ(Clear(player)["player_account_info"]["playable_stage"].AsString(), "100002");
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::STAGE_CLEAR, "100001"), 1);
    // A copy taken before the replay, to measure what the replay adds.
    const PlayerInfoData before = player.Info();
    EXPECT_GT(before.dia, 0);

    // A wave that was cleared before may be played again, but it moves only the playing wave on
    // and not the furthest one reached.
    EXPECT_EQ(Start(player, "100001", 2)["boss_info"]["level"].AsInt(), 2);
    const Json replay = player.Call("end_battle", {{"is_clear", true}});
    const PlayerInfoData after = player.Info();
    EXPECT_EQ(after.playing_wave, 3);
    EXPECT_EQ(after.playable_stage, "100002");
    EXPECT_EQ(after.dia, before.dia);
    // The gold in the answer is exactly what reached the account, so the client can show it
    // without asking again.
    EXPECT_EQ(after.gold - before.gold, replay["reward"][0]["reward_amount"].AsBigInteger());
    EXPECT_EQ(after.exp - before.exp, replay["get_exp"].AsInt());
    // Ending the battle closed it, so a second report finds none to pay for.
    EXPECT_EQ(player.Refusal("end_battle", {{"is_clear", true}}), "ERROR_INVALID_BATTLE_INFO");
}

TEST(Battle, LastWaveOfTheRoadRepeatsWithoutDia) {
    TestPlayer player;
    player.Edit([](Context& context) {
        // The playing and the playable position are set together, so this is the last wave as
        // first reached and not a replay.
        context.Info().playing_stage = context.Info().playable_stage = "100420";
        context.Info().playing_wave = context.Info().playable_wave = 5;
    });
    Clear(player);
    EXPECT_EQ(player.Info().playing_stage, "100420");
    EXPECT_EQ(player.Info().dia, 0);
}

TEST(Battle, OnlyReachedWavesOpen) {
    TestPlayer player(AccountKind::Mid);
    // This player has got as far as stage 100060, wave 1. The next stage and the next wave are
    // closed, and the stage before has waves 1 to 5, so 0 and 6 fail there.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"100061", 1, "ERROR_INVALID_STAGE_NUM"}, {"forest", 1, "ERROR_INVALID_STAGE_NUM"},
        {"100060", 2, "ERROR_INVALID_WAVE_NUM"},  {"100059", 6, "ERROR_INVALID_WAVE_NUM"},
        {"100059", 0, "ERROR_INVALID_WAVE_NUM"},  {"100059", 5, ""},
    };
    for (const auto& [stage, wave, code] : cases) {
        EXPECT_EQ(player.Refusal("start_battle", {{"stage_id", stage}, {"wave_id", wave}}), code) << stage;
    }
    // A bookmark may point to a stage not yet reached, unlike a battle, but the stage has to
    // exist.
    EXPECT_EQ(player.Refusal("set_book_mark_stage", {{"stage", "100061"}, {"wave", 1}}), "");
    EXPECT_EQ(player.Refusal("set_book_mark_stage", {{"stage", "forest"}, {"wave", 1}}), "ERROR_INVALID_STAGE_NUM");
}

TEST(Battle, KillCountsOnceByItsPriorityAndTheListIsToppedUp) {
    TestPlayer player;
    // The size of the first list, from which the ends of the topped-up list are worked out below.
    const int count = static_cast<int>(Start(player, "100001", 1)["enemy_list"].Size());
    player.Sync({Kill(1, 2)});  // the report of the first was lost
    const Json answer = player.Sync({Kill(1, 2), Kill(2, 3), Kill(3, 3)});

    EXPECT_EQ(answer["event_id"].AsInt(), 3);
    // The total follows the highest priority. Priority 2 counts the lost first kill too, making 2;
    // its repeat adds nothing; priority 3 makes 3, and a second report of it adds nothing.
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::KILL_ENEMY, "COUNT"), 3);
    EXPECT_EQ(player.Call("get_player_counting")["player_counting"]["kill_count_for_stage_pet"].AsInt(), 3);
    const auto& enemies = answer["battle_info"]["enemy_list"].Items();
    EXPECT_EQ(enemies.front()["priority"].AsInt(), 4);
    // The three killed enemies were replaced at the end. A list of 10 would now run from 4 to 13,
    // and a kill of 14, never listed, is refused.
    EXPECT_EQ(enemies.back()["priority"].AsInt(), count + 3);
    EXPECT_EQ(player.SyncRefusal({Kill(4, count + 4)}), "ERROR_SYNC_INVALID_PRIORITY");

    Start(player, "100001", 1);
    // Event 1 was handled in the earlier battle. Starting anew does not make its id count again,
    // although priority 4 had not been killed.
    player.Sync({Kill(1, 4)});
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::KILL_ENEMY, "COUNT"), 3);
}

TEST(Battle, HotTimeDoublesTheListedGold) {
    TestPlayer player;
    const auto listedGold = [&] {
        // The list is made when a battle starts, so each reading has to start a new one.
        return Start(player, "100001", 1)["enemy_list"][0]["drop_items"][0]["reward_amount"].AsInt();
    };
    const int plain = listedGold();
    EXPECT_TRUE(player.Sync()["hot_time_event_info"].IsNull());
    Clock::Advance(8 * 3600);
    EXPECT_EQ(listedGold(), 2 * plain);
    EXPECT_EQ(player.Sync()["hot_time_event_info"]["end_time"].AsString(), "2025-03-12 22:00:00");
}

TEST(Drone, PaysOnceForEachFlightUpToTheDailyCount) {
    TestPlayer player;
    const int dailyCount = player.Read(&Context::SettingInt, "drone_daily_count");
    // Worked out before any claim, for a player whose gold is still 0, so the balance at the end
    // can be compared with it directly.
    const BigInteger adGold =
        player.Read(BestGoldPerKill) * player.Read(&Context::SettingInt, "drone_gold_ad_multiply");
    EXPECT_FALSE(player.Sync()["drone_drop"].AsBool());
    for (int claim = 1; claim <= dailyCount; ++claim) {
        // Before the next 300 seconds have passed there is no drone to claim, and the attempt must
        // neither pay nor use up a flight.
        EXPECT_EQ(player.Refusal("drone_reward", {{"is_ad", 1}}), "ERROR_DRONE_COUNT_OVER");
        Clock::Advance(300);
        ASSERT_TRUE(player.Sync()["drone_drop"].AsBool());
        EXPECT_EQ(player.Call("drone_reward", {{"is_ad", 1}})["player_account_info"]["drone_count"].AsInt(), claim);
    }
    EXPECT_EQ(player.Info().gold, adGold * dailyCount);
    Clock::Advance(300);
    // The time has passed again but the day's count is spent, so no drone comes.
    EXPECT_FALSE(player.Sync()["drone_drop"].AsBool());

    Clock::Advance(24 * 3600);
    const Json nextDay = player.Sync();
    EXPECT_TRUE(nextDay["drone_drop"].AsBool());
    EXPECT_TRUE(nextDay["mission_refresh"].AsBool());
    // The refresh is announced once for each day; the next sync no longer carries it.
    EXPECT_FALSE(player.Sync()["mission_refresh"].AsBool());
}

TEST(StageRanking, PlacesThePlayerAmongTheRivals) {
    TestPlayer player(AccountKind::Mid);
    const Json answer = player.Call("get_stage_ranking");
    const auto& list = answer["ranking_list"].Items();
    const int rank = answer["my_rank"]["rank"].AsInt();

    // There must be rivals both above and below the player, or the place would prove little.
    ASSERT_GT(rank, 1);
    ASSERT_LT(rank, std::ssize(list));
    EXPECT_EQ(list[rank - 1]["pid"].AsString(), player.pid);
    // The score is the stage times 1000 plus the wave: 100060 * 1000 + 1.
    EXPECT_EQ(answer["my_rank"]["score"].AsInt(), 100060001);
    // Equal scores may stand side by side, since the list only has to be free of rises.
    EXPECT_TRUE(std::ranges::is_sorted(list, std::greater(), [](const Json& entry) { return entry["score"].AsInt(); }));
}

TEST(StageRanking, AProfileHoldsOnlyWhatTheGamePublishes) {
    TestPlayer player(AccountKind::Mid);
    TestPlayer viewer(player.server, "viewer");
    // The accepted form at its fullest: four items, a power too large for an ordinary integer sent
    // as text, and a null for a hero without a costume.
    const Json team = Json::Object({{"char_levels", Json::Array({12, 30})},
                                    {"char_powers", Json::Array({"123456789012345678901234567890", 5})},
                                    {"char_data_ids", Json::Array({"1001", "2001"})},
                                    {"char_costume_ids", Json::Array({nullptr, "costume_1"})},
                                    {"equip_ids", Json::Array({"1", "2", "3", "4"})}});
    EXPECT_EQ(player.Refusal("set_player_simple_info", {{"info", team}}), "");

    const Json tooMany = Json::Array({"1", "2", "3", "4", "5"});
    // Each breaks one rule: an unknown field, a fifth item, an id of 513 letters, an object inside
    // a list, a text in place of a list, and a list in place of the whole object.
    const Json forgeries[] = {
        Json::Object({{"markup", Json::Array({"<b>"})}}),
        Json::Object({{"equip_ids", tooMany}}),
        Json::Object({{"char_data_ids", Json::Array({std::string(513, 'x')})}}),
        Json::Object({{"char_levels", Json::Array({Json::Object({{"deep", Json::Array()}})})}}),
        Json::Object({{"char_levels", "12"}}),
        Json::Array({team}),
    };
    for (const Json& forged : forgeries) {
        EXPECT_EQ(player.Refusal("set_player_simple_info", {{"info", forged}}), "ERROR_INVALID_API") << forged;
    }
    // Read after all the refusals, so it also shows that none of them replaced or added to the
    // accepted profile.
    const Json shown = viewer.Call("get_player_simple_info", {{"player_id", player.pid}})["player_simple_info"];
    EXPECT_EQ(shown["char_data_ids"], team["char_data_ids"]);
    EXPECT_EQ(shown["equip_ids"], team["equip_ids"]);
    EXPECT_FALSE(shown.Contains("markup"));
}

}  // namespace
}  // namespace asteron::server
