/*
 * Pins down when the engine calls into components and managers: the phases of a frame, waking and
 * starting, destruction, quitting and the end of a run. A probe component writes its hooks into
 * one shared trace, and tests compare the text collected since it was last taken. Frames are run
 * by hand, so a test can look at the state between two of them.
 */
#include <gmock/gmock.h>

#include "base/runs.h"
#include "engine/assets/content_loader.h"
#include "engine/canvas/input.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/singleton.h"
#include "engine/tween/tween.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

std::string trace;
// What the probes of one test say while its run ends is not the next test's.
[[maybe_unused]] const bool kForgetsTheTrace = (Runs::AtEnd([] { trace.clear(); }), true);

// Empties the trace as it reads it, so a check sees just what was noted since the one before.
std::string TakeTrace() {
    return std::exchange(trace, {});
}

class Probe : public Component {
public:
    void Note(std::string_view what) const { trace += fmt::format("{}.{} ", node->Name(), what); }

    // Takes its arguments by value because the coroutine outlives the call that makes it; a view
    // could point to text that is gone by the time the wait ends.
    Routine CoNoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

    bool tracesUpdates = false;
    Action onDisable;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("Destroy"); }
    void FixedUpdate() override { NoteUpdate("Fixed"); }
    void Update() override { NoteUpdate("Update"); }
    void LateUpdate() override { NoteUpdate("Late"); }

    void OnDisable() override {
        Note("Disable");
        if (onDisable) {
            // Emptied before the call, so the action runs once even if it leads back into this
            // hook; the callable being run is then a temporary and does not die with the probe.
            std::exchange(onDisable, nullptr)();
        }
    }

    void NoteUpdate(std::string_view what) const {
        if (tracesUpdates) {
            Note(what);
        }
    }
};

TEST(Frame, RunsItsPhasesInOrder) {
    const Ref<Probe> probe = Node::Create("a")->AddComponent<Probe>();
    probe->tracesUpdates = true;
    probe->StartRoutine(probe->CoNoteAfter(EndOfFrame(), "EndOfFrame"));
    probe->StartRoutine(probe->CoNoteAfter(NextFrame(), "Routine"));
    probe->StartRoutine(probe->CoNoteAfter(NextFixedStep(), "FixedRoutine"));
    Tween::After(probe, 0, [=] { probe->Note("Tween"); });
    probe->Listen(Input::keyPressed, [=](Key) { probe->Note("Input"); });
    Input::QueueKey(Key::Escape);
    ContentLoader::LoadSprite("Theme/spinner", [=](const Sprite&) { probe->Note("Load"); });
    // Destruction waits for the end of the frame, so the probe still goes through the phases
    // below, and its Disable and Destroy come last.
    probe->node->Destroy();
    EXPECT_EQ(TakeTrace(), "a.Awake a.Enable ");

    // Two fixed deltas give two fixed steps. The routine that waits for a fixed step goes on right
    // after the first one, which is why its note stands between the two.
    Engine::RunFrame(2 * Time::kFixedDelta, [=] { probe->Note("Draw"); });
    EXPECT_EQ(TakeTrace(),
              "a.Input a.Load a.Start a.Fixed a.FixedRoutine a.Fixed a.Update a.Routine a.Tween a.Late a.Draw "
              "a.EndOfFrame a.Disable a.Destroy ");
}

TEST(Frame, AFixedStepStandsForLessRealTimeWhenTimeRunsFast) {
    struct Stopwatch : Component {
        void FixedUpdate() override {
            scaled += Time::Delta();
            real += Time::UnscaledDelta();
        }
        float scaled = 0;
        float real = 0;
    };
    const auto stopwatch = Node::Create("clock")->AddComponent<Stopwatch>();
    Time::SetScale(2);
    RunSeconds(1);
    Time::SetScale(1);
    // One real second at double speed: the steps add up to 2 in game time and 1 in real time.
    EXPECT_NEAR(stopwatch->scaled, 2, 1e-4);
    EXPECT_NEAR(stopwatch->real, 1, 1e-4);
}

TEST(Frame, AQuitWaitsForItsHoldsForAFewSecondsAtMost) {
    int asks = 0;
    Engine::quitAsked.Add([&] { ++asks; });
    {
        const Engine::QuitHold shortHold;
        auto longHold = std::make_unique<Engine::QuitHold>();
        Engine::Quit();
        Engine::Quit();
        RunSeconds(1);
        EXPECT_FALSE(Engine::IsQuitting());
        // One hold is gone, but shortHold lives to the end of the block and still keeps the game
        // from quitting.
        longHold.reset();
        RunFrames();
        EXPECT_FALSE(Engine::IsQuitting());
    }
    RunFrames();
    EXPECT_TRUE(Engine::IsQuitting());
    // Quit was called twice, but the second call joined the quit already under way and did not ask
    // again.
    EXPECT_EQ(asks, 1);
}

TEST(Frame, AHoldThatIsNeverLetGoEndsTheGameLate) {
    const Engine::QuitHold stuck;
    Engine::Quit();
    RunSeconds(2.9f);
    EXPECT_FALSE(Engine::IsQuitting());
    // 2.9 and 0.2 make 3.1 seconds, so the longest that a hold can delay a quit lies between 2.9
    // and 3.1.
    RunSeconds(0.2f);
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST(Component, WakesWithItsNodeAndStartsOnlyWhileActive) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetActive(false);
    Node::Create("a", parent)->AddComponent<Probe>();
    EXPECT_EQ(TakeTrace(), "");

    // Waking and enabling happen at once, while Start waits for a frame and is held back from a
    // component that is inactive by then. The second activation below enables again but does not
    // wake again.
    parent->SetActive(true);
    parent->SetActive(false);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.Awake a.Enable a.Disable ");

    parent->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "a.Enable a.Start ");
}

TEST(Component, StartsAfterTheSettersChainedToItsCreation) {
    struct Greeter : Component {
        void Start() override { greeted = greeting; }
        std::string greeting = "default";
        std::string greeted;
    };
    const Ref<Greeter> greeter = Node::Create("greeter")->AddComponent<Greeter>();
    greeter->greeting = "안녕";
    EXPECT_EQ(greeter->greeted, "");
    RunFrames();
    EXPECT_EQ(greeter->greeted, "안녕");
}

TEST(Component, AHookMayDestroyTheBranchThatIsBeingSwitchedOff) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Probe> first = Node::Create("a", parent)->AddComponent<Probe>();
    Node::Create("b", parent)->AddComponent<Probe>();
    // Destroys the parent with both children while SetActive is still switching them off. The
    // other probe must hear Disable and Destroy once each all the same.
    first->onDisable = [=] { parent->DestroyImmediate(); };
    TakeTrace();

    parent->SetActive(false);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.Disable a.Destroy b.Disable b.Destroy ");
}

TEST(Ref, ReadsAsNoneAndThrowsOnceTheFrameOfItsDestructionEnds) {
    const Ref<Probe> probe = Node::Create("a")->AddComponent<Probe>();
    Event<int> event;
    int heard = 0;
    probe->Listen(event, [&](int value) { heard += value; });
    auto callback = probe->WhileAlive([&] { ++heard; });

    probe->node->Destroy();
    // The node lives until the frame ends, so the event still adds 10 and the callback 1, which
    // makes the 11 expected below; the callback drops the argument it is given.
    event(10);
    callback("ignored");
    EXPECT_TRUE(probe);

    RunFrames();
    event(10);
    callback();
    EXPECT_EQ(heard, 11);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("late"), std::logic_error);
}

TEST(Component, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Broken : Component {
        // Dereferencing an empty Ref throws, which makes this hook fail.
        void Start() override { Ref<Node>()->SetActive(false); }
    };
    LogCapture log;
    Node::Create("culprit")->AddComponent<Broken>();
    Node::Create("a")->AddComponent<Probe>();
    RunFrames();
    EXPECT_EQ(log.Count("Broken::Start of culprit"), 1);
    EXPECT_THAT(TakeTrace(), testing::HasSubstr("a.Start"));
}

TEST(Node, AnchorsPlaceARectangleAndPositionsCrossScaledParents) {
    const Ref<Node> panel = Node::Create("panel");
    panel->SetSizeDelta({400, 200});
    panel->SetScale(0.5f);
    const Ref<Node> strip = Node::Create("strip", panel);
    strip->SetAnchors({0, 1}, {1, 1});
    strip->SetPivot({0.5f, 1});
    strip->SetSizeDelta({-40, 50});
    // At scale 0.5 the panel covers -100 to 100 by -50 to 50. The strip is 400 - 40 = 360 wide and
    // 50 high, so 180 by 25 in the world, hanging from the top edge at 50.
    EXPECT_EQ(strip->WorldRect(), (Rect{{-90, 25}, {90, 50}}));

    strip->SetPosition({10, 0});
    // The anchor point is the middle of the top edge, at (0, 50); the new position is (10, -50)
    // away from it, and dividing by the scale of 0.5 gives (20, -100).
    EXPECT_EQ(strip->AnchoredPosition(), (Vector2{20, -100}));
    strip->SetParentInPlace(nullptr);
    EXPECT_EQ(strip->Position(), Vector3(10, 0));
    EXPECT_EQ(strip->Scale(), (Vector2{0.5f, 0.5f}));
}

namespace net {
struct Service : MonoSingleton<Service> {};
struct Keeper : MonoSingleton<Keeper> {};
}  // namespace net

// Its log line and the node that it makes give the manager's name with its namespaces.
TEST(MonoSingleton, UsesTheOneInTheSceneAndIsGoneForGoodAfterIt) {
    using net::Service;
    LogCapture log;
    const Ref<Service> placed = Node::Create("placed")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), placed);
    EXPECT_FALSE(placed->node->IsKeptAcrossScenes());

    placed->node->DestroyImmediate();
    // Once its instance is destroyed, the manager is not made anew here: the caller gets none, and
    // a line is logged.
    EXPECT_FALSE(Service::Instance());
    EXPECT_EQ(log.Count("[Singleton] Instance 'asteron.net.Service' already destroyed. Returning null."), 1);
}

TEST(MonoSingleton, WithoutOneInTheSceneMakesOneThatOutlivesScenes) {
    using net::Keeper;
    const Ref<Keeper> made = Keeper::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->node->Name(), "asteron.net.Keeper (Singleton)");
    EXPECT_TRUE(made->node->IsKeptAcrossScenes());
    EXPECT_EQ(Keeper::Instance(), made);
    EXPECT_EQ(Node::Root().GetComponentsInChildren<Keeper>().size(), 1);
}

class Tally : public Singleton<Tally> {
public:
    int count = 0;

private:
    Tally() = default;
    friend Singleton<Tally>;
};

TEST(Runs, TheEndOfOneForgetsItsManagersItsAddedHandlersAndItsQuitting) {
    struct Keeper : MonoSingleton<Keeper> {};
    LogCapture log;
    Event<> raised;
    int added = 0;
    int subscribed = 0;
    // Added handlers go when the run ends, while a subscription lasts beyond it; raising the event
    // after Shutdown therefore changes subscribed alone.
    raised.Add([&] { ++added; });
    const Subscription subscription = raised.Subscribe([&] { ++subscribed; });
    Tally::Instance().count = 5;
    const Ref<Keeper> first = Keeper::Instance();
    Engine::Quit();
    Engine::RunFrame(0.02f);
    ASSERT_TRUE(Engine::IsQuitting());
    // While the game is quitting, Instance gives none, even for a manager made before.
    EXPECT_FALSE(Keeper::Instance());

    Engine::Shutdown();
    EXPECT_FALSE(first);
    EXPECT_FALSE(Engine::IsQuitting());
    EXPECT_FALSE(Engine::IsQuitAsked());
    const Ref<Keeper> second = Keeper::Instance();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->node->IsKeptAcrossScenes());
    EXPECT_EQ(Tally::Instance().count, 0);
    raised();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(subscribed, 1);
}

}  // namespace
}  // namespace asteron
