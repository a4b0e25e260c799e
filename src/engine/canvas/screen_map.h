#pragma once

#include <vector>

#include "engine/canvas/pointer_handler.h"
#include "engine/node.h"

namespace asteron {

/// Where every active node lies on the screen at one moment, from the bottom to the top as they are drawn.
class ScreenMap {
public:
    /// Rectangles are in the canvases' world units, for nodes of the world too.
    struct Entry {
        /// The part that no mask and no edge of the screen cuts off.
        Rect Shown() const { return rect.Intersection(clip); }

        Ref<Node> node;
        Rect rect;
        Rect clip;
        Transform toScreen;

        /// The product of its groups' alphas.
        float alpha = 1;
        bool takesTaps = false;
        /// False inside a group that swallows taps.
        bool isInteractable = true;
        bool isOnCanvas = false;
    };

    ScreenMap();

    const std::vector<Entry>& Entries() const { return entries; }

    /// The topmost node that takes taps at a point, or none.
    Ref<Node> TapTargetAt(Vector2 point) const;

    /// What a tap at a point reaches: the nearest handler at or above the topmost node that takes it, or none, also
    /// where that node swallows taps.
    Ref<PointerHandler> HandlerAt(Vector2 point) const;

private:
    const Entry* TakerAt(Vector2 point) const;

    std::vector<Entry> entries;
};

/// The nearest handler that takes taps, on a node or above it.
Ref<PointerHandler> HandlerOf(Ref<Node> node);

}  // namespace asteron
