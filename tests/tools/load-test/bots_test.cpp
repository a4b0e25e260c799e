/*
 * Runs the load-test bots frame by frame against a real local server or a script of ready answers,
 * and checks what they send, when they stop and what they log. A test first connects a transport,
 * then presses the manager's keys and plays some seconds. Script decrypts and keeps each batch, so
 * that a test can read back the events, experience and wallet that a bot reported.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "core/protocol/transport_cipher.h"
#include "engine/engine.h"
#include "engine/web/direct_transport.h"
#include "server/local_server.h"
#include "tests/support/log_capture.h"
#include "tools/load-test/bot_test_manager.h"
#include "tools/load-test/sync_bot.h"

namespace asteron {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Bots : public testing::Test {
protected:
    // Takes whatever hangs under the manager's node with it, while the transport and the kept
    // batches still exist.
    void TearDown() override { manager->node->DestroyImmediate(); }

    void Connect(DirectTransport::Server answer) {
        transport = std::make_shared<DirectTransport>(std::move(answer));
        Web::SetTransport(transport);
    }

    // Holds the server by reference, so it must live as long as the bots play. Each request must
    // carry a form.
    void Connect(server::LocalServer& local) {
        Connect([&](const std::string& path, const std::optional<std::string>& form) {
            return WebAnswer{.body = local.Handle("POST", path, *form).body};
        });
    }

    /// Keeps each batch, and answers it with the next of `answers`; with nothing once those are used up.
    void Script(std::vector<std::string> answers) {
        Connect([this, answers](const std::string&, const std::optional<std::string>& form) {
            // Replaced by each batch, so a test finds the fields of the last one. The decoding
            // below needs requests to be the first field.
            fields = Split(*form, '&');
            const std::string sent = UrlDecode(Replace(fields[0], "requests=", ""));
            batches.push_back(Json::Parse(TransportCipher::ForRequests().DecryptData(sent).value()));
            // The batch is already counted here: with two answers, the first two batches take them
            // and the third gets an empty body.
            if (batches.size() > answers.size()) {
                return WebAnswer{};
            }
            return WebAnswer{.body = TransportCipher::ForResponses().EncryptData(answers[batches.size() - 1])};
        });
    }

    void Press(int botCount, std::string_view keys) {
        manager->botCount = botCount;
        for (const char key : keys) {
            manager->OnKey(key);
        }
    }

    static void Play(int seconds) {
        // Each second is ten frames of 0.1 s, so Play(8) runs 80 frames.
        for (int frame = 0; frame < seconds * 10; ++frame) {
            Engine::RunFrame(0.1f);
        }
    }

    const Ref<BotTestManager> manager = Node::Create("Test")->AddComponent<BotTestManager>();
    std::shared_ptr<DirectTransport> transport;
    std::vector<Json> batches;
    std::vector<std::string> fields;
};

// Enemies from the first priority to the last, both included. The chip shares the value "gold"
// with the currency, so a bot that ignored the reward type would count 104 gold for an enemy
// instead of 5.
std::string BattleInfo(int firstPriority, int lastPriority) {
    std::vector<std::string> enemies;
    for (int priority = firstPriority; priority <= lastPriority; ++priority) {
        enemies.push_back(R"({"priority":)" + std::to_string(priority) + R"(,"drop_items":[
            {"reward_type":"currency","reward_value":"gold","reward_amount":5},
            {"reward_type":"chip","reward_value":"gold","reward_amount":99}]})");
    }
    return R"("battle_info":{"enemy_list":[)" + Join(enemies, ",") + "]}";
}

// Answers the opening batch, which holds two requests. The account starts with 100 gold and 7
// experience, the latter given as text.
std::string FirstAnswer(int enemyCount) {
    return R"({"responses":[{"start_battle":{)" + BattleInfo(1, enemyCount) +
           R"(}},{"get_player_account_info":{"exp":"7","gold":100,"equip_coin":0,"dia":1}}]})";
}

// The event id is the last one that the server acknowledges; the enemies are those it offers next.
std::string SyncAnswer(int eventId, int firstPriority, int lastPriority) {
    return R"({"responses":[{"sync_play_status":{"event_id":)" + std::to_string(eventId) + "," +
           BattleInfo(firstPriority, lastPriority) + "}}]}";
}

std::vector<int> OfEvents(const Json& batch, std::string_view member) {
    std::vector<int> values;
    for (const Json& event : batch[0]["prms"]["event_list"].Items()) {
        values.push_back(event[member].AsInt());
    }
    return values;
}

TEST_F(Bots, HaveEverySyncAcknowledgedByAServerThatAdmitsThem) {
    server::LocalServer local({.admitsBots = true});
    Connect(local);
    Press(3, "CCSS");
    Play(8);
    // Pressing each key twice still leaves three bots, not six.
    ASSERT_EQ(manager->botList.size(), 3u);
    for (const Ref<SyncBot>& bot : manager->botList) {
        EXPECT_GE(bot->SyncCount(), 3);
        EXPECT_EQ(bot->AcknowledgedCount(), bot->SyncCount());
    }
    testing::internal::CaptureStdout();
    EXPECT_TRUE(manager->Report());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("3 of 3 bots syncing"));
}

TEST_F(Bots, ARunThatStartedNoBotFails) {
    server::LocalServer local({.admitsBots = true});
    Connect(local);
    // None of these runs has an S: bots that were only prepared with C do not count as started.
    for (const auto& [bots, keys] : {std::pair{3, "D"}, {3, ""}, {3, "C"}}) {
        Press(bots, keys);
        Play(2);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(manager->Report()) << bots << " bots, keys " << keys;
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("no bot was started"));
    }
}

TEST_F(Bots, AreTurnedAwayByDefault) {
    server::LocalServer local({});
    Connect(local);
    const LogCapture log;
    Press(1, "CS");
    Play(4);
    EXPECT_FALSE(manager->botList[0]->IsPlaying());
    // One line after four seconds of play shows that a refused bot does not ask again.
    EXPECT_EQ(log.Count("bot_1002 got no \"start_battle\" ERROR_SESSION_NO_SID"), 1);
}

TEST_F(Bots, ResendWhatWasNotAcknowledgedAndStopWhenEnemiesRunOut) {
    Script({FirstAnswer(4), SyncAnswer(2, 3, 7)});
    const LogCapture log;
    Press(1, "CS");
    Play(10);

    ASSERT_EQ(batches.size(), 3u);
    // Exactly three fields: a bot's form carries no sid.
    EXPECT_THAT(fields, ElementsAre(StartsWith("requests="), "pid=bot_1002", StartsWith("idx=1002%40")));
    // The answer acknowledged events up to 2, so the next sync begins at 3. Enemies 3 and 4 were
    // offered twice, by both answers, yet each is reported once.
    EXPECT_THAT(OfEvents(batches[2], "event_id"), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(OfEvents(batches[2], "priority"), ElementsAre(3, 4, 5, 6));
    // Six enemies have fallen by now: 7 + 6 * 10 experience, and below 100 + 6 * 5 gold, without
    // the chips.
    EXPECT_EQ(batches[2][0]["prms"]["exp"], Json(67));
    EXPECT_EQ(batches[2][0]["prms"]["user_wallet"][0]["item_amount"], Json(130));
    EXPECT_EQ(log.Count("no enemy left"), 1);
}

TEST_F(Bots, TakeThreeHundredEnemiesIntoAnEmptyListAndNeverRetry) {
    Script({FirstAnswer(3), SyncAnswer(3, 50, 400)});
    Press(1, "CS");
    Play(8);
    // The answer offers 351 enemies, 50 to 400. The last 300 of them are kept, so the fight goes
    // on at 101.
    EXPECT_THAT(OfEvents(batches.at(2), "priority"), ElementsAre(101, 102, 103));

    const LogCapture log;
    transport->SetCondition(NetCondition::Down);
    Play(5);
    EXPECT_FALSE(manager->botList[0]->IsPlaying());
    // A single error in five seconds: the bot stops at the first failed request.
    EXPECT_EQ(log.Count("IS_HTTP_ERR:False, IS_NETWORK_ERR:True"), 1);
}

TEST_F(Bots, TheSimpleOneRepeatsItsRequestUntilAnAnswerIsEmpty) {
    Script({"{}", "{}"});
    Node::Create("Bot", manager->node)->AddComponent<Bot>()->Init(1, "buy_shop_product", 1);
    Play(12);
    // Both "{}" answers keep it going although they hold no responses; the empty body that meets
    // the third request ends it.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[2][0]["api"], Json("buy_shop_product"));
    EXPECT_EQ(batches[2][0]["prms"].Dump(), R"({"item_id":"GACHA_EQUIP_3"})");
}

}  // namespace
}  // namespace asteron
