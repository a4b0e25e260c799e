/*
 * Runs `onRepeat` in a named routine from the press until the release, a `Stop` or the loss of
 * interactability.
 */
#include "ui/widgets/repeat_button.h"

#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr std::string_view kRepeat = "CoRepeat";

}  // namespace

DESCRIBE(RepeatButton) {
    PROPERTIES(interval);
    SIGNALS(onRepeat);
}

void RepeatButton::Awake() {
    UIButton::Awake();
    onPress.Add([this] { RestartRoutine(kRepeat, CoRepeat()); });
    onRelease.Add([this] { Stop(); });
}

void RepeatButton::Stop() {
    StopRoutine(kRepeat);
}

Routine RepeatButton::CoRepeat() {
    for (int count = 1; IsInteractable(); ++count) {
        onRepeat();
        // Counts from 1: the wait after the first repeat is `intervalAfter(1)`, or `interval`
        // without that function.
        co_await Seconds(intervalAfter ? intervalAfter(count) : interval);
    }
}

}  // namespace asteron
