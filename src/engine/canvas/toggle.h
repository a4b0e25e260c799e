#pragma once

#include "engine/canvas/button.h"

namespace asteron {

/// A button that each tap switches on or off. The node bound to `toggleMark` shows while it is on.
class Toggle : public Button {
    COMPONENT(Toggle, Button);

public:
    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick() override;

    Event<bool> onValueChanged;

private:
    void Awake() override { SetOnWithoutNotify(isOn); }

    Ref<Node> toggleMark;
    bool isOn = false;
};

/// Of the toggles below it, switching one on switches the others off, and a tap leaves the chosen one on.
class ToggleGroup : public Component {
    COMPONENT(ToggleGroup, Component);
};

}  // namespace asteron
