#pragma once

#include "engine/canvas/pointer_handler.h"

namespace asteron {

/// Turns taps on its rectangle into signals. `onClick`, `onPress` or `onRelease` in a layout brings it along.
class Button : public PointerHandler {
    COMPONENT(Button, PointerHandler);

public:
    bool IsInteractable() const override { return isInteractable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return isPressed; }

    void OnPointerDown(Vector2 point) override;
    void OnPointerUp() override;
    void OnPointerClick() override;

    Event<> onClick;
    Event<> onPress;

    /// Follows every `onPress`, even when the button was hidden or disabled in between.
    Event<> onRelease;

    /// Whether it and its children darken while it is pressed or not interactable.
    void SetDims(bool shouldDim);

private:
    void RefreshLook();

    bool dims = true;
    bool isInteractable = true;
    bool isPressed = false;
};

}  // namespace asteron
