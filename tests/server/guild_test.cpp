/*
 * Plays the guild requests from founding and joining to grades, attendance, quests, the exchange
 * and the shared buff. Found and ApplyTo return the server's error code, empty on success, and are
 * the usual first steps of a test. Tests about several accounts build the later players on the
 * first one's server, so that they meet in the same guild. Daily limits and waiting times are
 * reached by advancing the Clock.
 */
#include "core/schema/rows/quests.h"
#include "server/shared/goals.h"
#include "server/shared/guilds.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

/// The first stage on which guilds are open.
constexpr int kGuildStage = 200;
// An applicant to a guild with this status is a member at once, while kAdmission leaves a request
// pending. Tests that need a second member right away must found the guild with kFree.
constexpr int kFree = 0;
constexpr int kAdmission = 1;
constexpr double kDay = 86400;

// Founds a guild that asks for admission unless told otherwise.
std::string Found(TestPlayer& player, const std::string& name, int joinStatus = kAdmission) {
    return player.Refusal(
        "create_guild",
        {{"name", name}, {"badge", "1"}, {"desc", ""}, {"promotion_desc", ""}, {"join_status", joinStatus}});
}

// Searching accepts part of a name and the first hit is taken, so the name given must be
// distinctive enough to bring the wanted guild to the front.
std::string ApplyTo(TestPlayer& player, const std::string& name) {
    const Json found = player.Call("search_guild", {{"guild_name", name}});
    return player.Refusal("request_join_guild", {{"guild_id", found["guild_info_list"][0]["id"]}, {"desc", ""}});
}

TEST(Guilds, FoundingChecksTheNameAndThePrice) {
    TestPlayer player(AccountKind::Mid);
    player.Reach(kGuildStage);
    // In turn: a single letter, a forbidden colon, nine letters, and a single letter that blanks
    // pad to three characters.
    for (const char* name : {"가", "별빛:원정대", "아홉글자가넘는이름", " 가 "}) {
        EXPECT_EQ(Found(player, name), "ERROR_GUILD_CREATE_INVALID_CONDITION") << name;
    }
    EXPECT_EQ(Found(player, "별빛원정대"), "ERROR_GUILD_ALREADY_EXIST_NAME");
    EXPECT_EQ(Found(player, "새길드"), "");
    // This name is free, so the refusal is due to the guild that the player has just founded.
    EXPECT_EQ(Found(player, "또길드"), "ERROR_GUILD_ALREADY_EXIST_GUILD");

    // A second account on the same server. Its name is valid and unused, which leaves the missing
    // dia as the reason for the refusal.
    TestPlayer poor(player.server, "poor");
    poor.Reach(kGuildStage);
    poor.Edit([](Context& context) { context.Info().dia = 0; });
    EXPECT_EQ(Found(poor, "빈손"), "ERROR_NOT_ENOUGH_RESOURCE");
}

/// Every visitor of the guild list downloads them. The fields count UTF-16 units, so an emoji takes two.
TEST(Guilds, ItsTextsFitTheFieldsThatTheyAreTypedIn) {
    TestPlayer player(AccountKind::Mid);
    player.Reach(kGuildStage);
    const auto emoji = [](int count) { return asteron::Join(std::vector<std::string>(count, "😀"), ""); };
    const auto found = [&](const std::string& notice, const std::string& introduction) {
        return player.Refusal("create_guild", {{"name", "새길드"},
                                               {"badge", "1"},
                                               {"desc", notice},
                                               {"promotion_desc", introduction},
                                               {"join_status", kFree}});
    };
    // 51 emoji are 102 units, over the 100 of the notice. Ten emoji and a letter are 21 units,
    // over the 20 of the introduction. The accepted call below fills both fields exactly, with 100
    // and 20.
    EXPECT_EQ(found(emoji(51), ""), "ERROR_INVALID_API");
    EXPECT_EQ(found("", emoji(10) + "a"), "ERROR_INVALID_API");
    EXPECT_EQ(found(emoji(50), emoji(10)), "");

    const auto settings = [&](const std::string& notice) {
        return Json::Object({{"badge", "1"}, {"desc", notice}, {"promotion_desc", ""}, {"join_status", kFree}});
    };
    // About a million characters through the request that edits an existing guild, which has to
    // hold to the same limits as founding.
    EXPECT_EQ(player.Refusal("set_guild_info", {{"info_dict", settings(std::string(1 << 20, 'x'))}}),
              "ERROR_INVALID_API");
    // The refused edit also carried an empty introduction, so finding both old texts shows that no
    // part of it was stored.
    const Json guild = player.Call("search_guild", {{"guild_name", "새길드"}})["guild_info_list"][0];
    EXPECT_EQ(guild["desc"].AsString(), emoji(50));
    EXPECT_EQ(guild["promotion_desc"].AsString(), emoji(10));
}

/// The guild button reads its fields of the account with a wish list, whose every key the answer is searched for.
TEST(Guilds, TheButtonGetsTheFieldsOfTheAccountThatItNames) {
    TestPlayer player(AccountKind::Mid);
    player.Reach(kGuildStage);
    ASSERT_EQ(Found(player, "새길드"), "");
    const auto wish = [&](const Json& keys) { return player.Send("get_player_account_info", {{"wishlist", keys}}); };
    const Json wished = wish(Json::Array({"guild_id", "guild_name", "guild_point"}))["get_player_account_info"];
    // Exactly the named keys come back, not the whole account.
    EXPECT_EQ(wished.Members().size(), 3u);
    EXPECT_EQ(wished["guild_name"].AsString(), "새길드");
    EXPECT_EQ(wished["guild_id"], player.Read(&Context::AccountInfo)["guild_id"]);
    // One list holds an unknown key. The other repeats a valid key a thousand times, so it is
    // refused for its length rather than its content.
    for (const Json& forged :
         {Json::Array({"guild_id", "stranger"}), Json::Array(std::vector<std::string>(1000, "guild_id"))}) {
        EXPECT_EQ(wish(forged)["error_code"].AsString(), "ERROR_INVALID_API") << forged.Dump().substr(0, 40);
    }
}

TEST(Guilds, ASampleGuildAcceptsAnApplicationAndALeaverWaitsADay) {
    TestPlayer player(AccountKind::Mid);
    player.Reach(kGuildStage);
    EXPECT_EQ(ApplyTo(player, "달토끼"), "");
    // One pending application blocks a second one to another guild, and on the next line it also
    // blocks deleting the account.
    EXPECT_EQ(ApplyTo(player, "별빛"), "ERROR_GUILD_ALREADY_REQUEST");
    EXPECT_EQ(player.Refusal("escape"), "ERROR_ESCAPE_EXIST_GUILD_REQUST");
    // A sync alone does not admit the applicant. The sample guild answers once a minute has
    // passed, and the sync after that shows the new guild name.
    player.Sync();
    EXPECT_EQ(player.Info().guild_name, "");
    Clock::Advance(60);
    player.Sync();
    EXPECT_EQ(player.Info().guild_name, "달토끼상회");

    // Leaving starts the waiting time. It covers every guild, not just the one left, and a full
    // day ends it.
    player.Call("withrow_guild_self");
    EXPECT_EQ(ApplyTo(player, "별빛"), "ERROR_GUILD_UNTIL_LESS_WITHROW_1DAY");
    Clock::Advance(kDay);
    EXPECT_EQ(ApplyTo(player, "별빛"), "");
}

TEST(Guilds, EachGradeHasOnlyItsRights) {
    TestPlayer master(AccountKind::Mid);
    master.Reach(kGuildStage);
    TestPlayer member(master.server, "member");
    member.Reach(kGuildStage);
    Found(master, "새길드", kFree);
    ApplyTo(member, "새길드");
    // One set of arguments serves all the actions under test, each taking the fields it needs. The
    // target "player" is the master's own pid.
    const auto refusal = [&](const char* action) {
        return member.Refusal(action,
                              {{"target_pid", "player"}, {"grade", 3}, {"item_id", "gold_buff"}, {"item_amount", 1}});
    };
    const char* const mastersOnly[] = {"withrow_guild", "set_guild_crew_grade", "set_guild_info",
                                       "set_guild_promotion"};
    for (const char* action : {"get_join_guild_mail", "confirm_join_guild", "buy_guild_item"}) {
        EXPECT_EQ(refusal(action), "ERROR_GUILD_INVALID_GRADE") << action;
    }
    for (const char* action : mastersOnly) {
        EXPECT_EQ(refusal(action), "ERROR_GUILD_INVALID_GRADE") << action;
    }
    // Grade 2 opens buying and the list of applications, while the four master's actions remain
    // refused.
    master.Call("set_guild_crew_grade", {{"target_pid", "member"}, {"grade", 2}});
    EXPECT_EQ(refusal("buy_guild_item"), "");
    EXPECT_EQ(refusal("get_join_guild_mail"), "");
    for (const char* action : mastersOnly) {
        EXPECT_EQ(refusal(action), "ERROR_GUILD_INVALID_GRADE") << action;
    }

    // The list is read once, before anybody is expelled, so its positions still name the same
    // people after the crew has shrunk. It has entries beyond the two players, which the checks
    // below use as further targets.
    const Json crew = master.Call("get_guild_info")["crew_list"];
    const auto expel = [&](const Json& pid) { return master.Refusal("withrow_guild", {{"target_pid", pid}}); };
    EXPECT_EQ(master.Refusal("set_guild_crew_grade", {{"target_pid", crew[2]["info"]["pid"]}, {"grade", 2}}),
              "ERROR_GUILD_INVALID_GRADE");
    // With a crew the master cannot leave. In the disbanding test the same request goes through,
    // as the applicant there was never admitted.
    EXPECT_EQ(master.Refusal("withrow_guild_self"), "ERROR_GUILD_DELETE_INVALID_CONDITION");
    EXPECT_EQ(expel("player"), "ERROR_GUILD_WITHROW_MASTER");
    EXPECT_EQ(expel("rival-01"), "ERROR_GUILD_PLAYER_NO_GUILD");
    EXPECT_EQ(expel("member"), "");
    EXPECT_EQ(expel(crew[2]["info"]["pid"]), "");
    // Two expulsions have succeeded, and the third meets the limit. The two failed attempts before
    // them did not count towards it.
    EXPECT_EQ(expel(crew[3]["info"]["pid"]), "ERROR_GUILD_MAX_WITHROW_COUNT");
    EXPECT_EQ(member.Refusal("get_guild_info"), "ERROR_GUILD_PLAYER_NO_GUILD");
}

TEST(Guilds, DisbandingFreesTheNameAndTheApplicants) {
    TestPlayer master(AccountKind::Mid);
    master.Reach(kGuildStage);
    TestPlayer applicant(master.server, "applicant");
    applicant.Reach(kGuildStage);
    // Founded with admission, so the application below stays a pending request until the guild is
    // gone.
    Found(master, "새길드");
    ApplyTo(applicant, "새길드");
    master.Call("withrow_guild_self");
    EXPECT_FALSE(applicant.Call("get_guild_promotion").Contains("request_guild_info"));
    // A new application works at once: losing a request this way does not bring the day of waiting
    // that a leaver has.
    EXPECT_EQ(ApplyTo(applicant, "달토끼"), "");
    // The name is free again, and the pending application from the line above does not keep its
    // owner from founding.
    EXPECT_EQ(Found(applicant, "새길드"), "");
}

TEST(Guilds, ACellIsStampedOnceAndTheLuckyOneSendsAMail) {
    TestPlayer first(AccountKind::Mid);
    first.Reach(kGuildStage);
    TestPlayer second(first.server, "second");
    second.Reach(kGuildStage);
    Found(first, "새길드", kFree);
    ApplyTo(second, "새길드");
    // The lucky cell belongs to the guild's day, so it is only good until the clock reaches the
    // next one.
    const int lucky = first.Read([](Context& context) { return OwnGuild(context).day.luckyCell; });
    const size_t mails = first.Rows<PlayerMailData>().size();

    EXPECT_EQ(first.Refusal("attendance_guild", {{"lotto_index", 99}}), "ERROR_GUILD_INVALID_ATTENDANCE_INDEX");
    // A fraction is no cell: it must not be rounded onto the lucky one.
    for (const Json& fraction : {Json(lucky - 0.5), Json(lucky + 0.5), Json(std::to_string(lucky) + ".5")}) {
        EXPECT_EQ(first.Refusal("attendance_guild", {{"lotto_index", fraction}}), "ERROR_INVALID_API") << fraction;
    }
    EXPECT_TRUE(first.Call("attendance_guild", {{"lotto_index", lucky}})["is_lotto"].AsBool());
    EXPECT_EQ(first.Rows<PlayerMailData>().size(), mails + 1);
    // The member has stamped today, so another cell is refused as well. The invalid attempts above
    // had not used up the stamp.
    EXPECT_EQ(first.Refusal("attendance_guild", {{"lotto_index", 0}}), "ERROR_GUILD_ALREADY_ATTENDANCE");

    // A cell that somebody else has stamped is a normal answer with a flag and no rewards, not an
    // error code.
    const Json late = second.Call("attendance_guild", {{"lotto_index", lucky}});
    EXPECT_TRUE(late["already_other"].AsBool());
    EXPECT_TRUE(late["rewards"].IsNull());

    Clock::Advance(kDay);
    // The new day forgets yesterday's winner and lets the same member stamp again.
    EXPECT_EQ(first.Call("get_guild_info")["guild_info"]["attendance_lotto_member"].AsString(), "");
    EXPECT_EQ(first.Refusal("attendance_guild", {{"lotto_index", 0}}), "");
}

TEST(Guilds, QuestsAndTheExchangeStartOverEachDay) {
    TestPlayer player(AccountKind::Late);
    // True when the quest was claimed. The reason for a refusal is dropped, since only the outcome
    // matters here.
    const auto claim = [&](const char* id) { return player.Refusal("clear_guild_quest", {{"qeust_id", id}}).empty(); };
    const auto exchange = [&] {
        return player.Refusal("buy_event_shop", {{"content", "GUILD"}, {"item_id", "guild_01"}, {"item_amount", 2}});
    };
    EXPECT_EQ(exchange(), "ERROR_GUILD_PLAYER_NO_GUILD");
    ApplyTo(player, "별빛");
    for (int day = 0; day < 2; ++day) {
        player.Call("get_guild_info");
        // On the second day this also proves the reset: kills carried over from the first day
        // would make the quest claimable already.
        EXPECT_FALSE(claim("GQ01"));
        player.Edit([](Context& context) { AddGoal(context, E::GoalType::KILL_ENEMY, "COUNT", 100); });
        // A hundred kills complete GQ01 but not GQ02.
        EXPECT_FALSE(claim("GQ02"));
        EXPECT_TRUE(claim("GQ01"));
        EXPECT_FALSE(claim("GQ01"));
        EXPECT_EQ(exchange(), "");
        // The first exchange took two pieces in one purchase and used up the day's allowance.
        EXPECT_EQ(exchange(), "ERROR_SHOP_PRODUCT_LIMIT");
        Clock::Advance(kDay);
    }
}

TEST(Guilds, TheBuffNeedsStockAndRaisesGoldUntilItEnds) {
    TestPlayer player(AccountKind::Mid);
    player.Reach(kGuildStage);
    const auto share = [&] { return player.Refusal("share_guild_item", {{"item_id", "gold_buff"}}); };
    // Starts a new battle on the same stage and wave each time and reads the first drop of the
    // first enemy, so two results differ only by what has happened to the buff in between.
    const auto gold = [&] {
        const Json battle = player.Call("start_battle", {{"stage_id", "100060"}, {"wave_id", 1}});
        return battle["battle_info"]["enemy_list"][0]["drop_items"][0]["reward_amount"].AsBigInteger();
    };
    Found(player, "새길드");
    EXPECT_EQ(share(), "ERROR_GUILD_LESS_GUILD_ITEM");
    // A hundred pieces cost more than the guild or player can pay, while a single one is
    // affordable.
    EXPECT_EQ(player.Refusal("buy_guild_item", {{"item_id", "gold_buff"}, {"item_amount", 100}}),
              "ERROR_NOT_ENOUGH_RESOURCE");
    player.Call("buy_guild_item", {{"item_id", "gold_buff"}, {"item_amount", 1}});

    const BigInteger plain = gold();
    EXPECT_EQ(share(), "");
    EXPECT_GT(gold(), plain);
    Clock::Advance(3600);
    // After the hour the drop is exactly the plain amount again.
    EXPECT_EQ(gold(), plain);
    // The buff has run out, yet it cannot be shared again on the same day.
    EXPECT_EQ(share(), "ERROR_SHOP_PRODUCT_LIMIT");
}

}  // namespace
}  // namespace asteron::server
