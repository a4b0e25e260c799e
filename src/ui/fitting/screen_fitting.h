#pragma once

#include "engine/component.h"

namespace asteron {

/// Keeps a full-screen panel clear of notches and rounded corners.
class SafeArea : public Component {
    COMPONENT(SafeArea, Component);

public:
    void Refresh();

private:
    void Awake() override;
};

/// Scales its canvas so that the whole reference area shows: by height on a screen at least 16:9 wide, else by width.
class CanvasScalerManager : public Component {
    COMPONENT(CanvasScalerManager, Component);

    void Awake() override;
    void Refresh();
};

}  // namespace asteron
