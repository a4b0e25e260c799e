/*
 * Sends whole batches to the server and checks what is answered, kept, undone, logged and stored.
 * A test action grants one dia and then succeeds, fails, throws or kills the process as its
 * parameter says, so the dia balance tells which actions lasted. Requests are built first, put
 * into a form and posted, which lets a test repeat, alter or overfill a form before sending it.
 * Hooks on the calendar write letters to a shared string that the last test reads.
 */
#include <csignal>

#include "base/files.h"
#include "core/protocol/batch_limits.h"
#include "core/protocol/transport_cipher.h"
#include "server/feature.h"
#include "server/shared/items.h"
#include "server/storage/database.h"
#include "server/storage/documents.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

/// Grants a dia, then ends as its parameter says.
Json GrantThen(Context& context, const Params& prms) {
    // The grant comes before the parameter is read, so however the action ends there is a change
    // to keep or to undo. Even a missing "end" fails after the dia was given.
    Grant(context, "dia", 1);
    const std::string end = prms.Text("end");
    if (end == "throw") {
        throw std::logic_error("a fault in the handler");
    }
    if (end == "die") {
        // SIGKILL cannot be caught, so no destructor or handler gets to tidy up; only what is
        // already in the files survives.
        std::raise(SIGKILL);
    }
    // Any other text becomes the error code itself, which lets a test choose between a plain code
    // and one that stops the batch.
    Require(end == "succeed", end);
    return Json::Object({{"dia", context.Info().dia}});
}

// Collects a letter for each hook in the order they run. It is shared by the whole file, so a test
// has to clear it before looking.
std::string turns;

const Feature kTestFeature = Feature()
                                 .Action("grant_then", GrantThen)
                                 .On(Hooks::newDay, [](Context&) { turns += 'd'; })
                                 .On(Hooks::newWeek, [](Context&) { turns += 'w'; })
                                 .On(Hooks::newMonth, [](Context&) { turns += 'm'; });

std::string FormOfEnds(TestPlayer& player, const std::vector<std::string>& ends) {
    std::vector<Json> requests;
    for (const std::string& end : ends) {
        // One request for each end, in the same order, so the answer at an index belongs to the
        // end at that index.
        requests.push_back(player.Request("grant_then", {{"end", end}}));
    }
    return player.Form(requests);
}

TEST(Batch, AnswersInOrderAndUndoesOnlyTheActionThatFailsWithAPlainCode) {
    TestPlayer player;
    const Json answers = player.Post(FormOfEnds(player, {"succeed", "ERROR_PLAIN", "succeed"}));

    ASSERT_EQ(answers.Size(), 3u);
    EXPECT_EQ(answers[0]["client_key"].AsString(), "grant_then@2");
    EXPECT_EQ(answers[1]["result"].AsString(), "false");
    EXPECT_EQ(answers[1]["error_code"].AsString(), "ERROR_PLAIN");
    // 1 from the first action and 1 from the third. The dia of the middle one was granted and
    // taken back, and the third still ran.
    EXPECT_EQ(answers[2]["grant_then"]["dia"].AsInt(), 2);
    EXPECT_EQ(player.Info().dia, 2);
}

TEST(Batch, StoppingCodeOrFaultUndoesAllOfIt) {
    TestPlayer player;
    const LogCapture log;
    for (const auto& [end, code] : {std::pair{"ERROR_NO_EVENT", "ERROR_NO_EVENT"}, {"throw", "ERROR_SERVER_ERROR"}}) {
        const Json answers = player.Post(FormOfEnds(player, {"succeed", end, "succeed"}));
        // The code stands in the first answer although the first action succeeded, since the whole
        // batch is answered as one failure.
        EXPECT_EQ(answers[0]["error_code"].AsString(), code);
        // Both rounds use the same player, so a dia left over from the first would show up in the
        // second as well.
        EXPECT_EQ(player.Info().dia, 0);
    }
    // The thrown text goes to the log while the client gets a general code; the round with
    // ERROR_NO_EVENT adds no such line.
    EXPECT_EQ(log.Count("a fault in the handler"), 1);
}

TEST(Batch, RepeatGetsTheFirstAnswerAndChangesNothing) {
    TestPlayer player;
    const Json first = player.Request("grant_then", {{"end", "succeed"}});
    const Json second = player.Request("grant_then", {{"end", "succeed"}});
    const std::string form = player.Form({first, second});
    const Json answers = player.Post(form);

    // Answers from the first run come back unchanged. Running the form again would have raised the
    // dia in them to 3 and 4.
    EXPECT_EQ(player.Post(form), answers);
    // Going back one number sends the same batch with other contents, a null in place of the first
    // request. It still gets the kept answers, so a repeat is known by its number and not by its
    // text.
    --player.batchNumber;
    EXPECT_EQ(player.Post(player.Form({nullptr, second})), answers);
    player.Call("get_server_time");
    // After a newer batch the old form is neither answered from memory nor run: it is out of turn.
    // The balance of 2 confirms it.
    EXPECT_EQ(player.Post(form)[0]["error_code"].AsString(), "ERROR_INVALID_PLAYING_SESSION");
    EXPECT_EQ(player.Info().dia, 2);
}

TEST(Batch, NumbersRestartWithANewSession) {
    TestPlayer player;
    player.Call("grant_then", {{"end", "succeed"}});
    // A second login to the same account on the same server, as after a restart of the game.
    TestPlayer restarted(player.server, player.pid);

    // The account goes on from its 1 dia although the new session counts its batches afresh.
    EXPECT_EQ(restarted.Call("grant_then", {{"end", "succeed"}})["dia"].AsInt(), 2);
    // The new login replaced the first session, so the older client is turned away.
    EXPECT_EQ(player.Refusal("get_server_time"), "ERROR_SESSION_CHANGED_SID");
}

TEST(Batch, BadInputGetsAnErrorAndChangesNothing) {
    TestPlayer player;
    const Json grant = player.Request("grant_then", {{"end", "succeed"}});
    // Builds a fresh form with one good grant and alters a piece of its text, so the alteration is
    // the only thing wrong with it.
    const auto with = [&](const std::string& from, const std::string& to) {
        return Replace(player.Form({grant}), from, to);
    };
    // The forms with a bad second request start with a good grant. It must not last, which the
    // balance after the loop proves.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", kBadRequest},
        {with("requests=", "requests=AAAA"), kBadRequest},
        {with("&idx=", "&idx=x"), kBadRequest},
        {player.Form({grant, 7}), kBadRequest},
        {player.Form({grant, player.Request("no_such_action")}), kBadRequest},
        {player.Form({grant, player.Request("grant_then")}), kBadRequest},
        {player.Form({grant, player.Request("start_battle", {{"stage_id", "100001"}, {"wave_id", "first"}})}),
         kBadRequest},
        {with("pid=player", "pid="), "ERROR_SESSION_NO_PID"},
        {with("pid=player", "pid=stranger"), "ERROR_NO_PLAYER"},
        {with("pid=player", "pid=rival-01"), "ERROR_NO_PLAYER"},
        {with(player.sessionId, ""), "ERROR_SESSION_NO_SID"},
        {with(player.sessionId, "guess"), "ERROR_SESSION_CHANGED_SID"},
        {player.Form({player.Request("login", {{"token", "guess"}})}), "ERROR_GAMEPOT_AUTH_ERROR"},
    };
    for (const auto& [form, code] : cases) {
        EXPECT_EQ(player.Post(form)[0]["error_code"].AsString(), code) << form;
    }
    // The dia is 1, so none of the refused forms granted anything, and the session still works
    // after all of them.
    EXPECT_EQ(player.Call("grant_then", {{"end", "succeed"}})["dia"].AsInt(), 1);
    // A rival's id cannot be logged into, so it ends up without a session.
    EXPECT_EQ(TestPlayer(player.server, "rival-01").sessionId, "");
}

// A client that keeps sending a bad parameter gets a line for each cause, not two for each batch, and a cause that
// comes in the middle of the flood still gets its first line at once. Nothing counted is lost.
TEST(Batch, RefusalsOfOneCauseAreCountedInTheLog) {
    constexpr int kFlood = 300;
    constexpr auto kInterval = std::chrono::seconds(5);  // the counted warnings' own
    // Declared outside the inner block so that it outlives the player and still catches the counts
    // written when the player goes.
    const LogCapture log;
    {
        TestPlayer player;
        const auto start = std::chrono::steady_clock::now();
        for (int batch = 0; batch < kFlood; ++batch) {
            ASSERT_EQ(player.Refusal("grant_then"), kBadRequest);
        }
        // Whole intervals only, since the division drops the remainder. A flood of 12 seconds
        // gives 2 and so allows 3 lines, and one of under 5 seconds allows a single line.
        const auto intervals = (std::chrono::steady_clock::now() - start) / kInterval;
        EXPECT_LE(log.Count("grant_then"), 1 + intervals) << log.lines.back();
        // Equal counts mean that each line about the action also names the parameter, so no batch
        // gets a second, vaguer line.
        EXPECT_EQ(log.Count("bad parameter \"end\""), log.Count("grant_then"));

        EXPECT_EQ(player.Refusal("grant_then", {{"end", "ERROR_NO_EVENT"}}), "ERROR_NO_EVENT");
        // A different cause does not wait for the interval of the flood before it.
        EXPECT_EQ(log.Count("ERROR_NO_EVENT"), 1);

        // Names that the client makes up are one cause, and stay out of the log.
        for (const std::string& name : {std::string(100'000, 'x'), std::string("no_such_action")}) {
            // Two different names, one of them 100,000 letters long, are to share one line in the
            // log.
            EXPECT_EQ(player.Refusal(name), kBadRequest);
        }
        EXPECT_EQ(log.Count("[server] refused an unknown action: ERROR_INVALID_API"), 1);
        EXPECT_EQ(log.Count("xxx"), 0);
    }
    // Checked after the block has ended the player: the refusals counted since the last line have
    // been written by then, and the sum is the full 300.
    EXPECT_EQ(log.Times("bad parameter \"end\""), kFlood);
}

/// Every ranking shows the ids of its players.
TEST(Batch, ANewAccountTakesOnlyAnIdThatTheRankingsCanShow) {
    TestPlayer player;
    // 65 letters are one too many and 64 are just accepted, which pins the limit from both sides.
    EXPECT_EQ(TestPlayer(player.server, std::string(65, 'a')).sessionId, "");
    EXPECT_NE(TestPlayer(player.server, std::string(64, 'a')).sessionId, "");
    const Json ranking = player.Call("get_stage_ranking")["ranking_list"];
    EXPECT_TRUE(
        std::ranges::none_of(ranking.Items(), [](const Json& entry) { return entry["pid"].AsString().size() > 64; }));
}

TEST(Batch, MoreRequestsThanOneCallCarriesAreRefusedBeforeAnyRuns) {
    TestPlayer player;
    std::vector<Json> requests;
    // The <= makes one request more than a call may carry.
    for (size_t count = 0; count <= kMaxRequestsPerCall; ++count) {
        requests.push_back(player.Request("grant_then", {{"end", "succeed"}}));
    }
    const Json answers = player.Post(player.Form(requests));
    // One answer for the whole form, not one for each request, shows that it was refused as a
    // whole.
    ASSERT_EQ(answers.Size(), 1u);
    EXPECT_EQ(answers[0]["error_code"].AsString(), kBadRequest);
    EXPECT_EQ(player.Info().dia, 0);

    // Without the extra request the form is exactly full, and every grant in it runs.
    requests.pop_back();
    EXPECT_EQ(player.Post(player.Form(requests)).Size(), kMaxRequestsPerCall);
    EXPECT_EQ(player.Info().dia, static_cast<int>(kMaxRequestsPerCall));
}

TEST(Batch, NumbersLongerThanPlayMakesAreRefused) {
    TestPlayer player(AccountKind::Late);
    const PlayerInfoData before = player.Info();
    Json gold = player.SyncRequest({});
    // The question mark holds the place where SendWithNumber puts the number's text, so the same
    // request can carry it bare or in quotes.
    gold["prms"]["user_wallet"][0]["item_amount"] = "?";
    Json exp = player.SyncRequest({});
    exp["prms"]["exp"] = "?";
    const Json jobGold = player.SyncRequest(
        {Json::Object({{"event_type", "QUEST_GET_GOLD"}, {"quests", Json::Array()}, {"total_gold", "?"}})});
    const Json team = Json::Array({player.Rows<PlayerCharacterData>().at(0)->data_id});
    const Json damage = player.Request("clear_dealrank", {{"preset_info", team}, {"dmg", "?"}});

    // The longest number that is accepted; one more digit takes it over the limit.
    const std::string longest(kLongestNumber, '7');
    const std::string huge(1'000'000, '7');
    // A text is read as a number once the white space around it is trimmed.
    for (const std::string& beyond :
         {longest + '7', '"' + longest + "7\"", huge, '"' + huge + '"', R"("\t\n)" + longest + R"(7\r\f\u000b")"}) {
        for (const Json& request : {gold, exp, jobGold, damage}) {
            EXPECT_EQ(player.SendWithNumber(request, beyond)["error_code"].AsString(), kBadRequest)
                << request << beyond.substr(0, 9);
        }
    }
    // A bare one stops the whole form before its digits are converted, as a form that does not decrypt does.
    EXPECT_TRUE(player.SendWithNumber(exp, huge)["client_key"].IsNull());
    EXPECT_EQ(player.Info().gold, before.gold);
    EXPECT_EQ(player.Info().exp, before.exp);
    // Rank 0 means that no damage was recorded for the player.
    EXPECT_EQ(player.Call("get_dealrank_ranking")["my_rank"]["rank"].AsInt(), 0);

    // A number of exactly the greatest length goes through, and the wallet then holds it digit for
    // digit.
    EXPECT_EQ(player.SendWithNumber(gold, longest)["result"].AsString(), "true");
    EXPECT_EQ(player.Info().gold.ToString(), longest);
    EXPECT_EQ(player.SendWithNumber(damage, '"' + longest + '"')["result"].AsString(), "true");
}

TEST(Batch, SilentSessionExpires) {
    TestPlayer player(ServerOptions{.sessionLifetime = TimeSpan::FromSeconds(100)});
    for (int turn = 0; turn < 2; ++turn) {
        // Exactly the lifetime is still in time, and the call starts it anew: the session is alive
        // after 200 seconds in two steps of 100.
        Clock::Advance(100);
        player.Call("get_server_time");
    }
    // One second more than the lifetime since the last call ends the session.
    Clock::Advance(101);
    EXPECT_EQ(player.Refusal("get_server_time"), "ERROR_SESSION_EXPIRED_SID");
}

TEST(Batch, DeathInTheMiddleKeepsWhatWasAcknowledgedAndStoresNoSecret) {
    const ServerOptions options{.folder = ServerFolder()};
    // Runs in a child process, so only the folder links it with the player created afterwards. The
    // first call is answered; the second batch dies before its answer.
    const auto playAndDie = [&] {
        TestPlayer player(options);
        player.Call("grant_then", {{"end", "succeed"}});
        player.Post(FormOfEnds(player, {"succeed", "die"}));
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    TestPlayer player(options);
    // The answered dia is there. The one granted in the batch that died was never acknowledged and
    // is gone.
    EXPECT_EQ(player.Info().dia, 1);
    for (const auto& file : Files::List(options.folder)) {
        EXPECT_FALSE(Contains(Files::Read(file), "token of")) << file;
        // This is the session of the player just logged in, whose server is still using the
        // folder.
        EXPECT_FALSE(Contains(Files::Read(file), player.sessionId)) << file;
    }
}

/// The kept answers of the player's latest batch, as anyone who reads the save file can decrypt them.
std::string KeptAnswer(const ServerOptions& options, const std::string& pid) {
    // Opens the save a second time, beside the running server, and so sees what is really stored
    // and not what the server has in memory.
    Database database(options.folder / "accounts.sqlite");
    const Json kept = Documents(database, pid).Get<Json>("latest_batch");
    return TransportCipher::ForResponses().DecryptData(kept["answer"].AsString()).value_or("");
}

// As a folder that cannot be written does: the file beside the save that the database needs cannot be made.
TEST(Batch, ASaveThatCannotBeOpenedIsNamedWithItsCause) {
    const std::filesystem::path file = ServerFolder() / "accounts.sqlite";
    // Creates a valid save and closes it at the end of the statement, so that the directory made
    // next is the only obstacle.
    Database(file).Write("owner", "key", "{}");
    // SQLite keeps its write-ahead log in a file of this name, and a directory in its place cannot
    // be opened as one.
    std::filesystem::create_directory(file.string() + "-wal");
    try {
        Database database(file);
        // The read is inside the try as well, because the failure may show only at the first use.
        database.Read("owner", "key");
        ADD_FAILURE() << "the save opened";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), file.string() + ": save file: unable to open database file: Is a directory");
    }
}

TEST(Batch, TheSaveKeepsNoSessionAndARepeatedLoginGetsANewOne) {
    const ServerOptions options{.folder = ServerFolder()};
    TestPlayer player(options);
    const std::string form = player.Form({player.Request("login", {{"token", "token of player"}})});
    const Json first = player.Post(form);
    const std::string session = first[0]["res_data"]["sessionid"].AsString();
    ASSERT_FALSE(session.empty());
    EXPECT_FALSE(Contains(KeptAnswer(options, player.pid), session));

    const Json again = player.Post(form);
    const std::string newSession = again[0]["res_data"]["sessionid"].AsString();
    EXPECT_NE(newSession, session);
    // The rest of the login answer is repeated as it was. Only the session differs, since it was
    // not stored and a new one has to be made.
    EXPECT_EQ(again[0]["login"], first[0]["login"]);
    EXPECT_FALSE(Contains(KeptAnswer(options, player.pid), newSession));
    // The player still holds an earlier session, which the logins posted here have replaced.
    EXPECT_EQ(player.Refusal("get_server_time"), "ERROR_SESSION_CHANGED_SID");
    player.sessionId = newSession;
    EXPECT_EQ(player.Refusal("get_server_time"), "");
}

TEST(Calendar, EachPeriodTurnsOnceAndNeverBackwards) {
    TestPlayer player;
    // Several days or weeks skipped count as one turn: the 13th to the 16th gives one "d", and the
    // 17th to the 31st one "w". Weeks begin on Monday, here the 17th and the 31st, and the longer
    // period runs before the day.
    const std::pair<DateTime, const char*> visits[] = {
        {{2025, 3, 12, 23, 59, 59}, ""}, {{2025, 3, 13}, "d"}, {{2025, 3, 16, 23}, "d"},
        {{2025, 3, 17}, "wd"},           {{2025, 3, 16}, ""},  {{2025, 3, 17, 1}, ""},
        {{2025, 3, 31}, "wd"},           {{2025, 4, 1}, "md"},
    };
    for (const auto& [moment, expected] : visits) {
        // Cleared before each visit, so the text holds only what this one call set off.
        turns.clear();
        Clock::SetVirtual(moment);
        player.Call("get_server_time");
        EXPECT_EQ(turns, expected) << moment;
    }
}

}  // namespace
}  // namespace asteron::server
