#pragma once

#include "engine/component.h"

namespace asteron {

/// The top of a tree of screen UI. It covers the screen, is drawn over the world and does not follow the camera. One
/// inside another keeps the place and scale that its parent gives it and raises its branch to its own order; what
/// follows it in the tree comes no lower (see `CanvasLayers`).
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

/// Where the screen UI draws and takes taps, for a walk of the scene in tree order. A canvas at the top starts a tree
/// at its own order. One inside it raises its branch to its order, and all that follows it in that tree with it, and
/// never lowers them: so a later sibling still covers an earlier one, such as a popup opened over a raised one. The
/// walk meets every active node, also those that show nothing, so that drawing and taps agree.
class CanvasLayers {
public:
    /// Met an enabled canvas inside `tree` (0 outside any); answers the tree that its branch belongs to, from 1.
    int Enter(const Canvas& canvas, int tree);

    /// The order of what the walk meets now in the current tree.
    int Order() const { return order; }

private:
    int trees = 0;
    int order = 0;
};

/// Fades a whole branch, lets taps pass through it, or makes it swallow them.
class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component);

public:
    float alpha = 1;
    bool blocksTaps = true;
    /// While false, the branch still stops the taps that land on it, but none of its controls hears them.
    bool interactable = true;

    /// Below 1 darkens the branch; a button on the same node sets it.
    float brightness = 1;
};

/// Shows its descendants, and lets them take taps, only inside its rectangle.
class Mask : public Component {
    COMPONENT(Mask, Component);
};

}  // namespace asteron
