#pragma once

#include "engine/node.h"

namespace asteron {

/// Picks one coordinate of a vector: `size.*axis`.
using Axis = float Vector2::*;
constexpr Axis kHorizontal = &Vector2::x;
constexpr Axis kVertical = &Vector2::y;

constexpr Axis Across(Axis axis) {
    return axis == kHorizontal ? kVertical : kHorizontal;
}

/// The pass that lets rows, columns and grids place their children. It visits only the branches that have changed.
namespace Arrangement {

/// For the frame loop.
void Update();

/// Arranges at once, for code that reads sizes or positions right after changing something.
void Rebuild(const Ref<Node>& node);

/// The size that a node would like: the one it was given, or else that of its content.
float PreferredWidth(const Node& node);
float PreferredHeight(const Node& node, float width);

/// Whether its anchors span a part of its parent on this axis.
bool IsStretched(const Node& node, Axis axis);

/// Whether a layout or the code gave it a size on this axis.
bool HasOwnSize(const Node& node, Axis axis);

/// Whether the group on its parent, if there is one, places it.
bool JoinsGroup(const Node& node);

float GrowOf(const Node& node);

/// Puts a node on a rectangle of its parent's space.
void Place(Node& node, const Rect& rect);

}  // namespace Arrangement
}  // namespace asteron
