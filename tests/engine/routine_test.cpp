/*
 * Checks coroutines that a component hosts: when their steps run, what ends them and how waits are
 * counted. Starting a routine on an active host runs it up to its first wait right away; later
 * steps are taken by the frames that the tests run. The host's counter shows how far routines have
 * got, and a helper counts the frames that one needs, with 0 meaning that it ended as it was
 * started.
 */
#include <gmock/gmock.h>

#include "engine/component.h"
#include "engine/tween/tween.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

class Host : public Component {
public:
    Routine CoCount() {
        while (true) {
            ++count;
            co_await NextFrame();
        }
    }

    Routine CoCountAfter(Routine first) {
        co_await std::move(first);
        ++count;
    }

    Routine CoWait(Wait wait) { co_await wait; }
    Routine CoWaitFor(RoutineHandle other) { co_await other; }
    Routine CoWaitForTween(Tween tween) { co_await tween; }

    /// Stops `victim` and starts another counter, both in the middle of the scheduler's walk.
    Routine CoMeddle() {
        co_await NextFrame();
        victim.Stop();
        StartRoutine(CoCount());
    }

    Routine CoStopItself() {
        co_await NextFrame();
        StopRoutine("self");
        // Still reached, since the stop takes effect at the next co_await; the second count is
        // not.
        ++count;
        co_await NextFrame();
        ++count;
    }

    Routine CoThrow() {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }

    int count = 0;
    RoutineHandle victim;
};

class Routines : public testing::Test {
protected:
    int FramesUntilDone(Routine routine) const {
        const RoutineHandle handle = host->StartRoutine(std::move(routine));
        int frames = 0;
        // The cap of 1000 frames keeps a routine that never ends from hanging the test.
        for (; handle.IsRunning() && frames < 1000; ++frames) {
            RunFrames();
        }
        return frames;
    }

    Ref<Host> host = Node::Create("host")->AddComponent<Host>();
};

TEST_F(Routines, RunAtOnceAndEndForGoodWithADeactivatedHost) {
    host->StartRoutine(host->CoCount());
    EXPECT_EQ(host->count, 1);
    // Disabling the component leaves its routines running; deactivating its node ends them, and
    // switching it on again does not bring them back.
    host->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(host->count, 2);

    host->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(host->CoCount()).IsRunning());
    host->SetActive(true);
    RunFrames();
    EXPECT_EQ(host->count, 2);
}

TEST_F(Routines, FixedWaitsCountWholeSteps) {
    // Five steps of 0.02 make 0.1, and 0.03 is rounded up to two; zero and negative times end
    // without a frame.
    for (const auto& [seconds, steps] : {std::pair{0.1f, 5}, {0.03f, 2}, {0.0f, 0}, {-1.0f, 0}}) {
        EXPECT_EQ(FramesUntilDone(Fixed::WaitForSeconds(seconds)), steps) << seconds;
    }
}

TEST_F(Routines, FixedWaitsAndDelayedActionsStopWithTimeAndRunFastWithIt) {
    int calls = 0;
    Time::SetScale(0);
    Delay::Action(0.1f, [&] { ++calls; });
    const RoutineHandle wait = host->StartRoutine(Fixed::WaitForSeconds(0.1f));
    RunSeconds(1);
    EXPECT_TRUE(wait.IsRunning());
    EXPECT_EQ(calls, 0);

    Time::SetScale(2);
    // At double speed a frame covers 0.04 seconds: two frames reach 0.08 of the 0.1, and the third
    // passes it.
    RunFrames(2);
    EXPECT_TRUE(wait.IsRunning());
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(calls, 1);
    Time::SetScale(1);
}

TEST_F(Routines, OnlyScaledWaitsFollowTheTimeScale) {
    Time::SetScale(2);
    // A frame covers 0.04 scaled seconds, so 24 frames reach 0.96 and the 25th passes 0.99; in
    // real seconds it takes 50 frames of 0.02.
    EXPECT_EQ(FramesUntilDone(host->CoWait(Seconds(0.99f))), 25);
    Time::SetScale(0);
    EXPECT_EQ(FramesUntilDone(host->CoWait(RealSeconds(0.99f))), 50);
    Time::SetScale(1);
}

TEST_F(Routines, OneThatStopsItselfFinishesItsStepButNotItsCaller) {
    host->StartRoutine("self", host->CoCountAfter(host->CoStopItself()));
    RunFrames(3);
    EXPECT_EQ(host->count, 1);
}

TEST_F(Routines, AWaiterGoesOnWhenTheOtherHostIsDestroyed) {
    const Ref<Host> other = Node::Create("other")->AddComponent<Host>();
    // The inner counter never ends by itself, so the destruction of its host is what releases the
    // waiter.
    host->StartRoutine(host->CoCountAfter(host->CoWaitFor(other->StartRoutine(other->CoCount()))));
    RunFrames(3);
    EXPECT_EQ(host->count, 0);
    other->node->DestroyImmediate();
    RunFrames();
    EXPECT_EQ(host->count, 1);
}

TEST_F(Routines, AConditionIsAskedAtOnceAndATweenIsAwaitedToItsEnd) {
    EXPECT_EQ(FramesUntilDone(host->CoWait(Until([] { return true; }))), 0);
    int asked = 0;
    // Asked as it starts and then once a frame: 1, 2 and 3 take two frames. The While below goes
    // on from there, with 4 at once and 5 a frame later.
    EXPECT_EQ(FramesUntilDone(host->CoWait(Until([&] { return ++asked == 3; }))), 2);
    EXPECT_EQ(FramesUntilDone(host->CoWait(While([&] { return ++asked < 5; }))), 1);

    // Five frames of 0.02 cover 0.09, and the routine notices a frame later because routines run
    // before tweens. The kill at 0.05 comes in the third frame and is likewise seen in the fourth.
    EXPECT_EQ(FramesUntilDone(host->CoWaitForTween(Tween::MoveX(host->node, 1, 0.09f))), 6);
    const Tween killed = Tween::MoveX(host->node, 1, 10);
    Tween::After(host, 0.05f, [=] { killed.Kill(); });
    EXPECT_EQ(FramesUntilDone(host->CoWaitForTween(killed)), 4);
}

TEST_F(Routines, EndForGoodWhenStoppedByHandleOrWithTheirHost) {
    const RoutineHandle counting = host->StartRoutine(host->CoCount());
    RunFrames();
    counting.Stop();
    RunFrames(2);
    EXPECT_EQ(host->count, 2);
    EXPECT_FALSE(counting.IsRunning());

    const RoutineHandle orphan = host->StartRoutine(host->CoCount());
    host->node->Destroy();
    EXPECT_TRUE(orphan.IsRunning());
    RunFrames();
    EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(Routines, OnesStoppedOrStartedDuringTheWalkAreSkippedUntilTheirTurn) {
    // Started before the victim so that it comes first in the walk and stops the victim ahead of
    // its turn.
    host->StartRoutine(host->CoMeddle());
    host->victim = host->StartRoutine(host->CoCount());
    EXPECT_EQ(host->count, 1);
    RunFrames();
    EXPECT_EQ(host->count, 2);  // the victim did not count again, and the newcomer counted only as it started
    RunFrames();
    EXPECT_EQ(host->count, 3);
}

TEST_F(Routines, AnExceptionInAnInnerStepEndsTheWholeRoutineAndIsLogged) {
    LogCapture log;
    // The exception passes through the outer routine's co_await, so the count after it is never
    // made.
    EXPECT_EQ(FramesUntilDone(host->CoCountAfter(host->CoThrow())), 1);
    EXPECT_EQ(host->count, 0);
    EXPECT_EQ(log.Count("broken step (in routine_test.cpp"), 1);
}

}  // namespace
}  // namespace asteron
