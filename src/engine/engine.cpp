#include "engine/engine.h"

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

bool isQuitting = false;

}  // namespace

Event<> quitting;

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
    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();
    Arrangement::Update();
    if (draw) {
        Guarded(draw);
    }
    RoutineScheduler::ResumeAtEndOfFrame();
    Lifecycle::FinishDestruction();
    Scenes::FinishLoading();
}

void Quit() {
    isQuitting = true;
}

bool IsQuitting() {
    return isQuitting;
}

void Shutdown() {
    isQuitting = true;
    quitting();
    for (const Ref<Node>& node : Node::Root().Children()) {
        node->Destroy();
    }
    Lifecycle::FinishDestruction();
    Prefs::Save();
    Runs::End();
    isQuitting = false;
}

}  // namespace asteron::Engine
