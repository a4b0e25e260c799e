#pragma once

#include "engine/component.h"

namespace asteron {

/// The top of a tree of screen UI. It covers the screen, is drawn over the world and does not follow the camera. One
/// inside another keeps the place and scale that its parent gives it, and only draws its branch, and takes its taps, at
/// its own order.
class Canvas : public Component {
    COMPONENT(Canvas, Component);

public:
    static constexpr Vector2 kReferenceSize{1920, 1080};

    /// Whether the reference height (otherwise the reference width) spans the screen.
    void SetMatchesHeight(bool matches);

    /// A higher order is drawn over a lower one, and takes taps first.
    int order = 0;

private:
    void OnEnable() override;
    bool IsNested() const;
    void FitToScreen();

    bool matchesHeight = true;
};

/// Fades a whole branch, or lets taps pass through it.
class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component);

public:
    float alpha = 1;
    bool blocksTaps = true;

    /// Below 1 darkens the branch; a button on the same node sets it.
    float brightness = 1;
};

/// Shows its descendants, and lets them take taps, only inside its rectangle.
class Mask : public Component {
    COMPONENT(Mask, Component);
};

}  // namespace asteron
