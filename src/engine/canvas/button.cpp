/*
 * Turns pointer calls into signals and keeps the brightness of the branch in step with the
 * button's state. State and look change before a signal is raised, so its listeners find the
 * button already up to date. `isPressed` pairs each release with a press that was accepted.
 */
#include "engine/canvas/button.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr float kPressedBrightness = 0.82f;
constexpr float kDisabledBrightness = 0.6f;

}  // namespace

DESCRIBE(Button) {
    SIGNALS(onClick, onPress, onRelease);
    type.AddProperty("dims", &Button::SetDims);
    type.AddProperty("interactable", &Button::SetInteractable);
    type.ImpliedBy({"onClick", "onPress", "onRelease"});
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(isInteractable, interactable) != interactable) {
        RefreshLook();
    }
}

void Button::SetDims(bool shouldDim) {
    dims = shouldDim;
    RefreshLook();
}

void Button::OnPointerDown(Vector2) {
    if (isInteractable) {
        isPressed = true;
        RefreshLook();
        onPress();
    }
}

void Button::OnPointerUp() {
    // Does not ask whether the button is interactable, since one disabled while held still owes
    // its release. Without an accepted press nothing happens.
    if (std::exchange(isPressed, false)) {
        RefreshLook();
        onRelease();
    }
}

void Button::OnPointerClick() {
    if (isInteractable) {
        onClick();
    }
}

void Button::RefreshLook() {
    const float brightness = !dims ? 1 : !isInteractable ? kDisabledBrightness : isPressed ? kPressedBrightness : 1;
    Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group && brightness != 1) {
        group = node->AddComponent<CanvasGroup>();
    }
    // A group that exists is also set back to 1, or the branch would stay dark.
    if (group) {
        group->brightness = brightness;
    }
}

}  // namespace asteron
