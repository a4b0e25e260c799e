#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

Json Match(TestPlayer& player, bool isChange = false) {
    return player.Call("pvpmatching", {{"preset_num", 1}, {"is_enemy_change", isChange}});
}

Json Fight(TestPlayer& player, bool isWin) {
    return player.Call("pvpdone", {{"is_win", isWin}, {"enemy_id", Match(player)["player_pvp"]["enemy_pid"]}});
}

TEST(Arena, AnOpponentStaysUntilItIsPaidAwayOrFought) {
    TestPlayer player(AccountKind::Mid);
    const Json first = Match(player);
    const Json enemy = first["player_pvp"]["enemy_pid"];
    EXPECT_GT(first["enemy_preset_info_all"]["player_preset"]["char_1_hp_point"].AsBigInteger(), 0);
    EXPECT_EQ(Match(player)["player_pvp"]["enemy_pid"], enemy);

    const Json changed = Match(player, true);
    EXPECT_NE(changed["player_pvp"]["enemy_pid"], enemy);
    EXPECT_EQ(changed["player_account_info"]["dia"].AsInt(), first["player_account_info"]["dia"].AsInt() - 2);
    EXPECT_EQ(player.Refusal("pvpdone", {{"is_win", true}, {"enemy_id", enemy}}), "ERROR_PVP_MATCH");

    Fight(player, true);
    EXPECT_EQ(player.Refusal("pvpdone", {{"is_win", true}, {"enemy_id", changed["player_pvp"]["enemy_pid"]}}),
              "ERROR_PVP_MATCH");
}

TEST(Arena, FightsCostTicketsAndThenRisingCoinsAndMoveThePlayerThroughTheLeagues) {
    TestPlayer player(AccountKind::Mid);
    EXPECT_EQ(player.Call("pvp_init")["player_pvp"]["league"].AsString(), "INITIALIZED");
    Json done;
    for (int ticket = 0; ticket < 5; ++ticket) {
        done = Fight(player, true);
    }
    EXPECT_EQ(done["player_pvp"]["league"].AsString(), "GOLD");
    EXPECT_EQ(done["player_pvp"]["win_streak"].AsInt(), 5);
    const int coins = done["player_account_info"]["h_coin"].AsInt();
    Fight(player, false);
    done = Fight(player, false);
    EXPECT_EQ(done["player_account_info"]["h_coin"].AsInt(), coins - 10 - 20 + 3 + 3);
    EXPECT_EQ(done["player_pvp"]["win_streak"].AsInt(), 0);

    const Json ranking = player.Call("pvp_ranking");
    const Json& own = ranking["my_tier_ranking"][ranking["my_rank"]["rank"].AsInt() - 1];
    EXPECT_EQ(own["pid"].AsString(), player.pid);
    EXPECT_EQ(own["league"].AsString(), "SILVER");

    Clock::Advance(TimeSpan::FromDays(7).TotalSeconds());
    const Json nextWeek = player.Call("pvp_init");
    EXPECT_EQ(nextWeek["player_account_info"]["pvp_ticket"].AsInt(), 5);
    EXPECT_EQ(nextWeek["player_pvp"]["honor_player_count"].AsInt(), 0);

    // The week's reward of a silver player, whatever its place: every league's table reaches its last place.
    std::vector<std::string> rewards;
    const Json mailBox = player.Call("get_player_mail_box");
    for (const Json& mail : mailBox["playermails"].Items()) {
        if (mail["mail_desc"].AsString() == "mail_pvp_league_reward") {
            rewards.push_back(mail["item_value"].AsString());
        }
    }
    EXPECT_EQ(rewards, (std::vector<std::string>{"dia", "h_coin"}));
}

}  // namespace
}  // namespace asteron::server
