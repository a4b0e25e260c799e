#pragma once

#include "engine/component.h"

namespace asteron {

/// A component that hears the pointer inside its node's rectangle, on a canvas or, when the node has a size, in the
/// world. A press goes to the nearest handler at or above the topmost node that takes taps. Points are in world units.
class PointerHandler : public Component {
    COMPONENT(PointerHandler, Component);

public:
    /// While false, taps pass through it.
    virtual bool TakesTaps() const { return true; }

    /// While false, it swallows taps and does nothing.
    virtual bool IsInteractable() const { return true; }

    virtual void OnPointerDown(Vector2 /*point*/) {}

    /// Follows every press: wherever the pointer is let go, or as soon as a handler above takes over with a drag.
    virtual void OnPointerUp() {}

    /// After `OnPointerUp`, when the pointer was let go on this handler without a drag.
    virtual void OnPointerClick() {}

    /// A drag goes to the nearest handler that wants one in this direction.
    virtual bool WantsDrag(Vector2 /*direction*/) const { return false; }
    virtual void OnBeginDrag(Vector2 /*point*/) {}
    virtual void OnDrag(Vector2 /*point*/) {}
    virtual void OnEndDrag() {}

    /// Positive notches turn away from the player. False hands them to the next handler above.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    /// A point of the world in the node's own units.
    Vector2 ToLocal(Vector2 point) const { return node->WorldTransform().Inverse().Apply(point); }
};

}  // namespace asteron
