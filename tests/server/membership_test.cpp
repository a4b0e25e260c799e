/*
 * Checks the nickname rules and the deletion of an account through the requests a client sends,
 * each on a new player.
 */
#include "server/shared/goals.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

TEST(Membership, ANicknameIsCheckedUniqueAndChosenOnce) {
    TestPlayer player;
    // Too short, too long with nine letters, then banned content, including a banned word in mixed
    // case, and last a name that is already taken.
    const std::pair<const char*, const char*> refused[] = {
        {"별", "ERROR_NAME_WORD_OVER_LENGTH"}, {"abcdefghi", "ERROR_NAME_WORD_OVER_LENGTH"},
        {"<b>별", "ERROR_NAME_IN_BAN_WORD"},   {"ㅋㅋㅋ", "ERROR_NAME_IN_BAN_WORD"},
        {"AdMin7", "ERROR_NAME_IN_BAN_WORD"},  {"달빛검사", "ERROR_LOGIN_ALREADY_EXIST_NAME"},
    };
    for (const auto& [name, code] : refused) {
        EXPECT_EQ(player.Refusal("set_playername", {{"playername", name}}), code) << name;
    }
    // Eight characters, the longest length accepted. The failed attempts before it have not used
    // up the single choice.
    player.Call("set_playername", {{"playername", "여덟글자이름a1"}});
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::SET_NICK, "COUNT"), 1);
    EXPECT_EQ(player.Refusal("set_playername", {{"playername", "다른이름"}}), "ERROR_NAME_ALREADY_CHANGED");
}

TEST(Membership, AGuildMemberCannotLeaveAndNobodyReturnsAfterTheGracePeriod) {
    TestPlayer player;
    // Only the field on the account is set, which is enough to block leaving.
    player.Edit([](Context& context) { context.Info().guild_id = "1"; });
    EXPECT_EQ(player.Refusal("escape"), "ERROR_ESCAPE_EXIST_GUILD");
    player.Edit([](Context& context) { context.Info().guild_id.clear(); });
    player.Call("escape");
    // Exactly seven days are already too late to return.
    Clock::Advance(TimeSpan::FromDays(7).TotalSeconds());
    EXPECT_EQ(player.Refusal("return_escape"), "SUCCESS_PLAYER_DELETE");
}

}  // namespace
}  // namespace asteron::server
