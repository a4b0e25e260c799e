/*
 * Switches a toggle on or off, shows its mark to match and raises `onValueChanged`; a toggle that
 * goes on first switches off the others of its group.
 */
#include "engine/canvas/toggle.h"

#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(Toggle) {
    OPTIONAL_FIELDS(toggleMark);
    PROPERTIES(isOn);
    SIGNALS(onValueChanged);
}

DESCRIBE(ToggleGroup) {}

void Toggle::SetOn(bool on) {
    if (isOn == on) {
        return;
    }
    if (const Ref<ToggleGroup> group = node->GetComponentInParent<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->node->GetComponentsInChildren<Toggle>()) {
            // A toggle below a nested group belongs to that one instead. This toggle is still off,
            // so its own call returns at once.
            if (other && other->node->GetComponentInParent<ToggleGroup>() == group) {
                other->SetOn(false);
            }
        }
    }
    SetOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    if (toggleMark) {
        toggleMark->SetActive(on);
    }
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) {
        // A group makes this true even for a toggle that is on, and `SetOn` then returns at once.
        SetOn(!isOn || node->GetComponentInParent<ToggleGroup>());
    }
    Button::OnPointerClick();
}

}  // namespace asteron
