#pragma once

#include "engine/ref.h"

namespace asteron {

class Graphic;
class Node;

/// One coordinate of a node at a time; the others stay.
namespace ExtensionContainer {

void SetLocalX(const Ref<Node>& node, float x);
void SetLocalY(const Ref<Node>& node, float y);
void SetLocalZ(const Ref<Node>& node, float z);
void AddLocalX(const Ref<Node>& node, float x);
void AddLocalY(const Ref<Node>& node, float y);
void AddLocalZ(const Ref<Node>& node, float z);

/// In world units.
void SetX(const Ref<Node>& node, float x);
void SetY(const Ref<Node>& node, float y);
void SetZ(const Ref<Node>& node, float z);
void AddX(const Ref<Node>& node, float x);
void AddY(const Ref<Node>& node, float y);
void AddZ(const Ref<Node>& node, float z);

void SetScale(const Ref<Node>& node, float uniform);
void ScaleX(const Ref<Node>& node, float x);
void ScaleY(const Ref<Node>& node, float y);

/// The turn in the world, whatever the parents' turns, in degrees.
void AngleZ(const Ref<Node>& node, float degrees);

/// These set the size delta.
void SetWidth(const Ref<Node>& node, float width);
void SetHeight(const Ref<Node>& node, float height);
void SetSizeX(const Ref<Node>& node, float width);
void SetSizeY(const Ref<Node>& node, float height);

void SetAnchorX(const Ref<Node>& node, float x);
void SetAnchorY(const Ref<Node>& node, float y);

/// Arranges the layout groups below the node at once.
void RefreshLayout(const Ref<Node>& node);

/// For an image, a text or a sprite in the world.
void SetAlpha(const Ref<Graphic>& graphic, float alpha);

}  // namespace ExtensionContainer
}  // namespace asteron
