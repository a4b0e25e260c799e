/*
 * Checks which ids the block and report actions accept, all through one player, whose lists at the
 * end show what the calls before them left behind.
 */
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

TEST(Chat, OnlyAnotherPlayerOfTheWorldIsBlockedOrReported) {
    TestPlayer player(AccountKind::Mid);
    const auto block = [&](const std::string& pid) {
        return player.Refusal("set_chat_black_player", {{"black_pid", pid}});
    };
    const auto report = [&](const std::string& pid) {
        return player.Refusal("chat_report_player", {{"report_pid", pid}});
    };
    // An id of 1,048,576 characters has to get the same answer as a short unknown one.
    for (const std::string& stranger : {std::string("stranger"), std::string(1 << 20, 'x')}) {
        EXPECT_EQ(block(stranger), "ERROR_NO_PLAYER");
        EXPECT_EQ(report(stranger), "ERROR_NO_PLAYER");
    }
    EXPECT_EQ(block(player.pid), "ERROR_INVALID_API");

    EXPECT_EQ(block("rival-01"), "");
    // Blocking again is accepted, yet the list below holds the id once.
    EXPECT_EQ(block("rival-01"), "");
    EXPECT_EQ(report("rival-04"), "");
    EXPECT_EQ(player.Call("get_chat_black_player")["player_chat_black"]["black_list"], Json::Array({"rival-01"}));
    // Neither the strangers nor the blocked rival may show up here.
    EXPECT_EQ(player.Read([](Context& context) { return context.State<std::vector<std::string>>("reported_players"); }),
              std::vector<std::string>{"rival-04"});
}

}  // namespace
}  // namespace asteron::server
