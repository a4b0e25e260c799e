#pragma once

#include <optional>

#include <boost/describe/enum.hpp>

#include "engine/component.h"

namespace asteron {

BOOST_DEFINE_ENUM_CLASS(Fit, none, width, height, both)

/// How a node keeps the shape of its own size while it takes the room of its parent.
BOOST_DEFINE_ENUM_CLASS(KeepShape, no, bySize, byScale)

/// How a node takes part in the arranging. Any of its attributes brings it along.
class LayoutItem : public Component {
    COMPONENT(LayoutItem, Component);

public:
    /// The node's own, which is added when it has none.
    static Ref<LayoutItem> Of(Node& node);

    /// Its share of the room that the other children of a row or column leave.
    float Grow() const { return grow; }
    void SetGrow(float share);

    /// Whether its group leaves it where its anchors put it; none lets the anchors decide.
    std::optional<bool> IgnoresLayout() const { return ignoresLayout; }
    void SetIgnoreLayout(bool ignores);

    /// The axes on which it grows around its content; its own size is then the least.
    Fit GetFit() const { return fit; }
    void SetFit(Fit axes);

    /// Whether it grows or shrinks to the largest of its own shape that fits inside its parent: by its size, so that
    /// its children follow their anchors, or by its scale, so that they grow with it.
    KeepShape GetKeepShape() const { return keepShape; }
    void SetKeepShape(KeepShape how);

    /// Set by code that calls `Arrangement::Place` itself, so that the pass leaves the size alone.
    bool isPlacedByCode = false;

private:
    float grow = 0;
    std::optional<bool> ignoresLayout;
    Fit fit = Fit::none;
    KeepShape keepShape = KeepShape::no;
};

}  // namespace asteron
