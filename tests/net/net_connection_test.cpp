/*
 * Drives the static request queue of NetConnection against a scripted server and checks what is
 * sent, when it is repeated and which handlers run. A test queues requests, mostly through Noted,
 * lets time pass with RunSeconds or Exchange, and then compares the recorded batches with
 * outcomes, errors and warnings. The edit hook rewrites the answer elements before the client gets
 * them, so one test can play a failing and then a willing server. The loading indicator is checked
 * alongside, because a request that ends badly must not leave it in the wrong state.
 */
#include <optional>

#include "base/config.h"
#include "core/schema/rows/battle.h"
#include "core/store/rows.h"
#include "tests/net/scripted_server.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the outcomes in the order in which the handlers run, so that one ElementsAre checks both
// which handlers ran and in which sequence.
class Connection : public ScriptedServerTest {
protected:
    /// A request that notes its own outcome.
    Request Noted(const std::string& action) {
        // A success notes the bare action and a fault adds the code, so "d!ERROR_UNLISTED" means
        // that d was refused with that code. The handlers hold this, so they must not run once the
        // fixture is gone.
        return NetConnection::NewRequest(action)
            .SetOnSucceed([this, action](const Response&) { outcomes.push_back(action); })
            .SetOnFault(
                [this, action](const Response& response) { outcomes.push_back(action + "!" + response.errorCode); });
    }

    // Replaces whatever edit held before, and stays in force for later batches until edit is set
    // again. The index counts elements within one batch, and at() throws if the batch is shorter
    // than that.
    void FailWith(size_t index, const std::string& code) {
        edit = [=](std::vector<Json>& elements) { elements.at(index).Set("result", "false").Set("error_code", code); };
    }

    std::vector<std::string> outcomes;
};

// The request is taken by value so that the coroutine keeps its own copy while it is suspended.
// hasEnded is only a pointer, so its target must live until the routine has ended.
Routine AwaitAnswer(Request request, bool* hasEnded) {
    co_await request.CoCall();
    *hasEnded = true;
}

TEST(Response, OnlyTrueSucceeds) {
    // The text TRUE and the boolean true both count, while the number 1 and null do not, so
    // success is no general test for truthiness.
    const std::pair<Json, bool> cases[] = {{"TRUE", true}, {true, true}, {false, false}, {1, false}, {Json(), false}};
    for (const auto& [result, isSucceed] : cases) {
        EXPECT_EQ(Response(Json::Object({{"result", result}})).IsSucceed(), isSucceed) << result;
    }
}

// Whatever stands under the action's name in place of an object holds nothing to apply, for every feature alike.
TEST(Response, OnlyAnObjectUnderTheActionsNameHoldsAnything) {
    // nullopt leaves the key out altogether, which is a different case from a key that holds null.
    // An empty object still counts, so emptiness is not what rules a payload out.
    const std::pair<std::optional<Json>, bool> cases[] = {
        {std::nullopt, false}, {Json(), false},          {Json::Array(), false},
        {Json(""), false},     {Json("done"), false},    {Json(0), false},
        {Json(true), false},   {Json::Object({}), true}, {Json::Object({{"rewards", Json::Array()}}), true}};
    for (const auto& [payload, hasObject] : cases) {
        Json element = Json::Object({{"api", "use_player_gacha_coupon"}, {"result", "true"}});
        if (payload) {
            element.Set("use_player_gacha_coupon", *payload);
        }
        EXPECT_EQ(Response(element).HasObject(), hasObject) << element;
    }
}

TEST_F(Connection, SendsNumberedBatchesOfTenOneAtATime) {
    // Slow answers keep the first batch on its way during the two seconds below, so the requests
    // that did not fit into it have to wait their turn.
    transport->SetCondition(NetCondition::Slow);
    NetConnection::playerId = "member+1";
    Noted("first").SetParams({{"wave", 3}}).Call();
    // Together with "first" these make 25 requests, which leave as batches of 10, 10 and 5.
    for (int i = 1; i < 25; ++i) {
        Noted("other").Call();
    }
    RunSeconds(2);
    ASSERT_EQ(batches.size(), 1u);
    // There is no sid yet. It shows up in the third batch, after the session key has been set
    // below.
    EXPECT_THAT(batches[0].form.Keys(), ElementsAre("requests", "pid", "idx"));
    EXPECT_EQ(batches[0].form["pid"], "member+1");
    // The client key joins the action, a number that is 1 for the first request, and a last part
    // that is matched by shape only: 18 digits led by a 6.
    EXPECT_THAT(batches[0].bodies[0].Dump(),
                testing::MatchesRegex(R"(\{"client_key":"first@1@6[0-9]{17}","api":"first","prms":\{"wave":3\}\})"));

    NetConnection::sessionKey = "session";
    RunSeconds(5);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[1].bodies.Size(), 10u);
    EXPECT_EQ(batches[2].bodies.Size(), 5u);
    // The idx field counts batches from 1, so the batch at position 2 carries 3.
    EXPECT_EQ(batches[2].form["idx"], "3");
    EXPECT_EQ(batches[2].form["sid"], "session");
    EXPECT_TRUE(NetConnection::IsLoadingShown());

    RunSeconds(3);
    EXPECT_EQ(outcomes.size(), 25u);
    EXPECT_FALSE(NetConnection::IsLoadingShown());
    EXPECT_FALSE(NetConnection::IsSending());
}

TEST_F(Connection, RefusesADuplicateAndAnythingBeforeARestart) {
    // The refusal concerns the same Request called again, not its action: in the test above, 24
    // separate requests named "other" all go out.
    Request twice = Noted("twice");
    twice.Call();
    twice.Call();
    // The flag holds back only calls made after it is set. The request queued before it is still
    // sent and answered.
    NetConnection::isNeedRestart = true;
    Noted("dropped").Call();
    Exchange();
    EXPECT_EQ(batches.at(0).bodies.Size(), 1u);
    EXPECT_THAT(outcomes, ElementsAre("twice"));
    EXPECT_FALSE(NetConnection::IsLoadingShown());
}

TEST_F(Connection, AStoppingCodeDropsTheWholeBatchAndAnyOtherOnlyItsRequest) {
    // Only b is given the code, yet a gets no outcome either, because a stopping code throws away
    // the answers of its whole batch. Neither fault handler runs; the code goes to the errors
    // instead, and the indicator stays up.
    FailWith(1, "ERROR_NOT_ENOUGH_RESOURCE");
    Noted("a").Call();
    Noted("b").Call();
    RunSeconds(30);
    EXPECT_THAT(errors, ElementsAre("ERROR_NOT_ENOUGH_RESOURCE"));
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_TRUE(NetConnection::IsLoadingShown());

    // The connection takes new requests after such a stop. This code is not a stopping one, so c
    // succeeds and only d meets its fault handler.
    FailWith(1, "ERROR_UNLISTED");
    Noted("c").Call();
    Noted("d").Call();
    Exchange();
    EXPECT_THAT(outcomes, ElementsAre("c", "d!ERROR_UNLISTED"));
}

TEST_F(Connection, ALockedBatchIsRepeatedUnchangedWithoutLimitOnRealTime) {
    // With the scale at 0 game time stands still, so the repeats below can come only from a wait
    // that runs on real time.
    Time::SetScale(0);
    FailWith(0, "ERROR_LOCKED_REQUEST");
    Noted("a").Call();
    // Sends fall about 17 seconds apart, at 0, 17 and so on up to 102, which makes seven within
    // 110 seconds. The eighth, near 119, falls into the next 17 seconds and meets a server that no
    // longer reports a lock.
    RunSeconds(110);
    edit = {};
    RunSeconds(17);
    ASSERT_EQ(batches.size(), 8u);
    EXPECT_NEAR(batches[1].time - batches[0].time, 17, 0.2);
    // The whole form is compared, so a repeat must keep its idx and its encrypted requests, not
    // just the same actions.
    EXPECT_EQ(batches[7].form, batches[0].form);
    EXPECT_EQ(warnings, std::vector<std::string>(7, "응답 대기중..."));
    EXPECT_THAT(outcomes, ElementsAre("a"));
}

TEST_F(Connection, GivesUpAfterFourNetworkFailuresAndThenSendsAgain) {
    transport->SetCondition(NetCondition::LoseAnswers);
    Noted("lost").Call();
    // Four attempts of 20 seconds and three pauses of 7 make 101 seconds; one more lets the last
    // failure be reported.
    RunSeconds(4 * 20 + 3 * 7 + 1);
    EXPECT_EQ(batches.size(), 4u);
    EXPECT_THAT(warnings,
                ElementsAre("인터넷 연결 시도중...(1/3)", "인터넷 연결 시도중...(2/3)", "인터넷 연결 시도중...(3/3)"));
    EXPECT_THAT(errors, ElementsAre("REQUEST_TIMEOUT"));

    // The request that was given up is not sent again with the next one, and neither of its own
    // handlers runs, so "next" is the only outcome.
    transport->SetCondition(NetCondition::Ok);
    Noted("next").Call();
    Exchange();
    EXPECT_THAT(outcomes, ElementsAre("next"));
}

TEST_F(Connection, AnUnreadableAnswerIsACountedRetry) {
    const TransportCipher cipher = TransportCipher::ForResponses();
    // The bodies fail at different depths: nothing at all, text that is not encrypted, then
    // properly encrypted answers that hold broken JSON, no responses, or a response that is no
    // object. All of them must take the same path.
    for (const std::string& body : {std::string(), std::string("<html>"), cipher.EncryptData("{"),
                                    cipher.EncryptData("{}"), cipher.EncryptData(R"({"responses":[1]})")}) {
        // Both lists pile up over the loop, so they are emptied before each body is tried.
        batches.clear();
        errors.clear();
        rawAnswer = body;
        Noted("a").Call();
        RunSeconds(40);
        // The first send and four repeats, against four sends in all when the answers are lost on
        // the way.
        EXPECT_EQ(batches.size(), 5u) << body;
        EXPECT_THAT(errors, ElementsAre("REQUEST_TIMEOUT")) << body;
    }
}

TEST_F(Connection, ARequestThatTheAnswerLeavesOutIsRetriedAndNoAnswerIsAppliedTwice) {
    int dispatched = 0;
    const Subscription count = NetConnection::OnResponse.Subscribe([&](const Response&) { ++dispatched; });
    std::vector<Json> whole;
    // The first answer loses its last element, the one for b. The second returns the saved full
    // set, so the element for a arrives twice.
    edit = [&](std::vector<Json>& elements) {
        if (whole.empty()) {
            whole = elements;
            elements.pop_back();
        } else {
            elements = whole;
        }
    };
    Noted("a").Call();
    Noted("b").Call();
    RunSeconds(30);
    ASSERT_EQ(batches.size(), 2u);
    // A request that has its answer leaves null in its place when the batch is repeated, so b
    // keeps the second position.
    EXPECT_TRUE(batches[1].bodies[0].IsNull());
    EXPECT_THAT(outcomes, ElementsAre("a", "b"));
    // Two and not three, although the element for a came back in both answers.
    EXPECT_EQ(dispatched, 2);
}

// A key that the game cannot do without inside the object counts as the object itself: its handlers skip such an
// answer, and a request that needs the object meets it as a refusal, in its own handlers or else in the error handler.
TEST_F(Connection, AnObjectWithoutARequiredKeyIsMetAsNoObject) {
    // It is not enough that the key is present: text or an array under battle_info fails, while an
    // empty object passes.
    const std::pair<Json, bool> cases[] = {
        {Json::Object({}), false},
        {Json::Object({{"battle_info", "done"}}), false},
        {Json::Object({{"battle_info", Json::Array()}, {"player_account_info", Json::Object({})}}), false},
        {Json::Object({{"battle_info", Json::Object({})}}), true},
    };
    for (const auto& [payload, isWhole] : cases) {
        edit = [&](std::vector<Json>& elements) {
            for (Json& element : elements) {
                element.Set("start_battle", payload);
            }
        };
        outcomes.clear();
        errors.clear();
        // The three requests differ in what they insist on. The first succeeds without the object
        // and merely skips its object handler; the second insists and has a fault handler; the
        // third insists without one, so its refusal lands in errors.
        Noted("start_battle")
            .RequireKeys({"battle_info"})
            .SetOnObject([this](const Response&) { outcomes.push_back("applied"); })
            .Call();
        Noted("start_battle").RequireObject().RequireKeys({"battle_info"}).Call();
        NetConnection::NewRequest("start_battle").RequireObject().RequireKeys({"battle_info"}).Call();
        Exchange();
        if (isWhole) {
            // The success handler of a request runs before its object handler, hence "applied" in
            // second place.
            EXPECT_THAT(outcomes, ElementsAre("start_battle", "applied", "start_battle")) << payload;
            EXPECT_THAT(errors, IsEmpty()) << payload;
        } else {
            EXPECT_THAT(outcomes, ElementsAre("start_battle", "start_battle!ANSWER_WITHOUT_OBJECT")) << payload;
            EXPECT_THAT(errors, ElementsAre("ANSWER_WITHOUT_OBJECT")) << payload;
        }
    }
}

TEST_F(Connection, RowsAreStoredFirstAndNoExceptionStrandsTheIndicatorOrAWaiter) {
    const LogCapture log;
    edit = [](std::vector<Json>& elements) {
        // The second row holds text where a number belongs. It must fail alone, without taking the
        // row before it along, and it accounts for one of the two logged exceptions; the handler
        // that throws below accounts for the other.
        elements.at(0).Set("get_playerbuff", Json::Parse(R"([{"id":"gold","sec":5},{"id":"bad","sec":"x"}])"));
    };
    int seconds = 0;
    bool hasEnded = false;
    // Although this handler throws, the success handler must still run, and it must find the gold
    // row already in the store.
    const Request request = NetConnection::NewRequest("get_playerbuff", [](const Response&) {
                                throw std::runtime_error("broken view");
                            }).SetOnSucceed([&](const Response&) { seconds = GetRow<PlayerBuffData>("gold")->sec; });
    Node::Create("Host")->AddComponent<Component>()->StartRoutine(AwaitAnswer(request, &hasEnded));
    EXPECT_FALSE(hasEnded);
    Exchange();
    EXPECT_EQ(log.Count("Dispatch Exception"), 2);
    EXPECT_EQ(seconds, 5);
    EXPECT_TRUE(hasEnded);
    EXPECT_FALSE(NetConnection::IsLoadingShown());
}

TEST_F(Connection, TheRetryIndicatorGoesWithTheOutageAndHidesNoLaterOne) {
    transport->SetCondition(NetCondition::Down);
    // With false the request raises no indicator of its own, so the one seen after the failed
    // exchange belongs to the retry.
    Noted("quiet").Call(false);
    Exchange();
    EXPECT_TRUE(NetConnection::IsLoadingShown());
    transport->SetCondition(NetCondition::Ok);
    RunSeconds(8);
    EXPECT_FALSE(NetConnection::IsLoadingShown());

    // This indicator belongs to somebody else. If the end of the outage had left a pending hide
    // behind, the next quiet exchange would take it down.
    NetConnection::ShowLoading();
    Noted("later").Call(false);
    Exchange();
    EXPECT_TRUE(NetConnection::IsLoadingShown());
}

TEST_F(Connection, TheIndicatorStaysUntilTheLastHandleAndHandlesNeverRepeat) {
    const int first = NetConnection::Increase();
    const int second = NetConnection::Increase();
    const int third = NetConnection::Increase();
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    // The handles go back out of order, so what keeps the indicator up is that second is still
    // out, not which handle was taken last.
    for (const int handle : {third, first}) {
        EXPECT_TRUE(NetConnection::Decrease(handle));
        EXPECT_TRUE(NetConnection::IsLoadingShown());
    }
    // A handle that was already given back changes nothing. If it counted again, the indicator
    // would vanish while second is still held.
    EXPECT_FALSE(NetConnection::Decrease(first));
    EXPECT_TRUE(NetConnection::Decrease(second));
    EXPECT_FALSE(NetConnection::IsLoadingShown());

    const int held = NetConnection::Increase();
    // Exit voids the handles that are out but does not restart the numbering. A late Decrease with
    // an old handle therefore cannot hit one that was handed out afterwards.
    NetConnection::Exit();
    EXPECT_FALSE(NetConnection::IsLoadingShown());
    EXPECT_FALSE(NetConnection::Decrease(held));
    EXPECT_EQ(NetConnection::Increase(), held + 1);
}

TEST_F(Connection, TheCipherTextsAreSettings) {
    EXPECT_EQ(Config::Get("request_key"), "mnoa406152yuwepqc9x8rtzvia7k0lbd");
    EXPECT_EQ(Config::Get("response_iv"), "tyuq0817wpzmrc5v");
    const TransportCipher standard = TransportCipher::ForRequests();
    const std::pair<const char*, const char*> changed[] = {{"request_key", "0123456789abcdefghijklmnopqrstuv"},
                                                           {"request_iv", "abcdefghij012345"},
                                                           {"response_key", "zyxwvutsrqponmlkjihgfedcba987654"},
                                                           {"response_iv", "5432109876543210"}};
    std::vector<std::string> before;
    for (const auto& [name, value] : changed) {
        before.push_back(Config::Get(name));
        Config::Set(name, value);
    }
    Noted("a").Call();
    Exchange();
    const std::string sent = batches.at(0).form["requests"];
    // The settings go back before the assertions, because a failing ASSERT_TRUE returns from the
    // test at once and would skip this loop.
    for (size_t i = 0; i < std::size(changed); ++i) {
        Config::Set(changed[i].first, before[i]);
    }
    // This outcome needs both directions to work with the changed texts: the server has to read
    // the request, and the client has to read the answer.
    EXPECT_THAT(outcomes, ElementsAre("a"));
    const std::optional<std::string> request = TransportCipher(changed[0].second, changed[1].second).DecryptData(sent);
    ASSERT_TRUE(request);
    // The standard key may by chance find a valid padding in the text, but never the request itself.
    EXPECT_NE(standard.DecryptData(sent), request);
}

}  // namespace
}  // namespace asteron
