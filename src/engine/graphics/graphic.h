#pragma once

#include "base/color.h"
#include "engine/component.h"

namespace asteron {

class Painter;

/// A component that draws. On a canvas the tree gives the order; in the world, `order` and then depth.
class Graphic : public Component {
    COMPONENT(Graphic, Component);

public:
    /// Multiplies what is drawn.
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Draws in the node's own units; `rect` is the node's rectangle.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;

    /// In the world, a higher order is drawn over a lower one.
    int order = 0;

    /// Whether its rectangle takes a tap, so that nothing beneath gets it.
    bool takesTaps = false;

private:
    Color color;
};

}  // namespace asteron
