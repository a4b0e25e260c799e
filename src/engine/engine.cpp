/*
 * Plays frames in a fixed order and ends the run. `RunFrame` takes in input and content first,
 * then steps, updates and animates, draws, and finishes destruction and scene loading last. `Quit`
 * only sets a flag; `EndWhenLetGo` turns it into `isQuitting` at the end of a frame, and
 * `Shutdown` does the teardown.
 */
#include "engine/engine.h"

#include <utility>

#include "base/prefs.h"
#include "base/runs.h"
#include "engine/animation/animator.h"
#include "engine/assets/content_loader.h"
#include "engine/canvas/arrangement.h"
#include "engine/canvas/input.h"
#include "engine/game_time.h"
#include "engine/lifecycle.h"
#include "engine/node.h"
#include "engine/routine_scheduler.h"
#include "engine/scenes.h"
#include "engine/tween/tween.h"
#include "engine/web/web_transport.h"

namespace asteron::Engine {
namespace {

/// Long enough for a last sync over a slow line; a player who closed the window waits no longer.
constexpr float kLongestFarewell = 3;

bool isQuitting = false;
bool isQuitAsked = false;
int quitHolds = 0;
float farewellSeconds = 0;
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(isQuitAsked, quitHolds, farewellSeconds);

void EndWhenLetGo(float realSeconds) {
    // The seconds add up only while a hold lives: with one held and frames of 0.5 seconds, the
    // sixth reaches 3 and ends the wait.
    if (isQuitAsked && (quitHolds == 0 || (farewellSeconds += realSeconds) >= kLongestFarewell)) {
        isQuitting = true;
    }
}

}  // namespace

Event<> quitting;
Event<> quitAsked;

void RunFrame(float realSeconds, const Action& draw) {
    Time::BeginFrame(realSeconds);
    Input::Dispatch();
    Web::Poll(realSeconds);
    ContentLoader::Poll();
    Lifecycle::RunStarts();
    while (Time::BeginFixedStep()) {
        Lifecycle::RunFixedUpdates();
        RoutineScheduler::ResumeAfterFixedStep();
    }
    Lifecycle::RunUpdates();
    RoutineScheduler::ResumeAfterUpdate();
    Tween::UpdateAll();
    Animator::UpdateAll();
    // Components enlisted since the first call get their `Start` before the late updates and the
    // drawing.
    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();
    Arrangement::Update();
    if (draw) {
        Guarded(draw);
    }
    RoutineScheduler::ResumeAtEndOfFrame();
    Lifecycle::FinishDestruction();
    Scenes::FinishLoading();
    EndWhenLetGo(realSeconds);
}

void Quit() {
    // Set before the event, so that a listener that calls `Quit` does not raise it again.
    if (!std::exchange(isQuitAsked, true)) {
        quitAsked();
    }
}

bool IsQuitAsked() {
    return isQuitAsked;
}

bool IsQuitting() {
    return isQuitting;
}

QuitHold::QuitHold() {
    ++quitHolds;
}

QuitHold::~QuitHold() {
    --quitHolds;
}

void Shutdown() {
    isQuitting = true;
    quitting();
    for (const Ref<Node>& node : Node::Root().Children()) {
        node->Destroy();
    }
    Lifecycle::FinishDestruction();
    // Comes after the destroy hooks, so that settings they change are saved too.
    Prefs::Save();
    Runs::End();
    // `Runs::Restores` was not given this flag, so it is reset by hand.
    isQuitting = false;
}

}  // namespace asteron::Engine
