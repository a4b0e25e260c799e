/*
 * Raises `onClock` from an endless routine on a node that outlives the scenes.
 */
#include "ui/timer.h"

namespace asteron {
namespace {

constexpr float kTickSeconds = 0.5f;

}  // namespace

void Timer::Init() {
    const Ref<Node> home = Node::Create("Timer");
    home->KeepAcrossScenes();
    instance = home->AddComponent<Timer>();
}

void Timer::Awake() {
    StartRoutine(Clock());
}

Routine Timer::Clock() {
    bool phase = false;
    while (true) {
        co_await RealSeconds(kTickSeconds);
        if (onClock.HasHandlers()) {
            // Flipped before the call, so the first tick that is heard passes true.
            phase = !phase;
            onClock(phase);
        }
    }
}

}  // namespace asteron
