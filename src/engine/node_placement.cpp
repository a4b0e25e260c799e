/*
 * Turns a node's anchors, pivot, offset and size delta into rectangles and transforms, and back
 * again. Each answer is worked out on request by climbing through the parents, so nothing here
 * holds a cached world position. An arranged size, once set, overrides the anchored size until a
 * change of anchors or size delta drops it.
 */
#include "engine/node.h"

namespace asteron {

// Depths simply add up along the chain, this node's included, whatever the scales and rotations of
// the parents.
Vector3 Node::Position() const {
    float worldDepth = 0;
    for (const Node* node = this; node != nullptr; node = node->parent) {
        worldDepth += node->depth;
    }
    return {WorldTransform().origin, worldDepth};
}

// Needs a parent. The inverse of the parent's transform undoes its scale and rotation; depth is a
// plain difference, so z 5 under a parent at 3 stores 2.
void Node::SetPosition(Vector3 position) {
    SetLocalPosition({parent->WorldTransform().Inverse().Apply(position.Flat()), position.z - parent->Position().z});
}

Vector3 Node::LocalPosition() const {
    return {AnchorPointIn(ParentRect()) + anchoredPosition, depth};
}

// Positions are relative to the parent's pivot, offsets to the anchor point. In a parent 100 wide
// with pivot 0.5, a node anchored at the left edge (-50) and placed at x 0 stores 50.
void Node::SetLocalPosition(Vector3 position) {
    anchoredPosition = position.Flat() - AnchorPointIn(ParentRect());
    depth = position.z;
}

void Node::SetLocalX(float x) {
    anchoredPosition.x = x - AnchorPointIn(ParentRect()).x;
}

void Node::SetLocalY(float y) {
    anchoredPosition.y = y - AnchorPointIn(ParentRect()).y;
}

void Node::ResetLocalPlacement() {
    SetLocalPosition({});
    rotation = 0;
    SetScale(1);
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
    if (anchorMin != min || anchorMax != max) {
        anchorMin = min;
        anchorMax = max;
        ForgetArrangement();
    }
}

void Node::SetPivot(Vector2 newPivot) {
    if (pivot != newPivot) {
        // The size does not depend on the pivot, so an arranged size is kept.
        pivot = newPivot;
        MarkLayoutDirty();
    }
}

void Node::SetSizeDelta(Vector2 delta) {
    if (sizeDelta != delta) {
        sizeDelta = delta;
        ForgetArrangement();
    }
}

Vector2 Node::Size() const {
    // Point anchors take no share of the parent's size, so its rectangle is not needed and the
    // climb ends here.
    return SizeIn(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Vector2 Node::SizeIn(const Rect& parentRect) const {
    const Vector2 anchored = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    // Each axis decides alone; a negative arranged size means none. Anchors 0 to 1 in a parent 200
    // wide with delta -20 give 180.
    return {arrangedSize.x < 0 ? anchored.x : arrangedSize.x, arrangedSize.y < 0 ? anchored.y : arrangedSize.y};
}

void Node::SetArrangedSize(Vector2 size) {
    if (arrangedSize != size) {
        arrangedSize = size;
        // Marks this node and the children that span it, but not the ancestors.
        MarkResized();
    }
}

void Node::ForgetArrangement() {
    arrangedSize = {kNotArranged, kNotArranged};
    MarkResized();
    MarkLayoutDirty();
}

// The children that span this node change size with it.
void Node::MarkResized() {
    isLayoutDirty = true;
    for (const auto& child : children) {
        if (child->anchorMin != child->anchorMax) {
            child->MarkResized();
        }
    }
}

// The size that anchors and delta ask for, ignoring this node's own arranged size.
Vector2 Node::AnchoredSize() const {
    return anchorMin == anchorMax ? sizeDelta : ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

void Node::SetSize(Vector2 size) {
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

Rect Node::LocalRect() const {
    return LocalRectIn(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Rect Node::LocalRectIn(const Rect& parentRect) const {
    const Vector2 size = SizeIn(parentRect);
    // Puts the pivot at the origin: width 100 with pivot 0.25 runs from -25 to 75.
    return {-size * pivot, size - size * pivot};
}

Transform Node::WorldTransform() const {
    // A node without a parent gives the default transform; its own offset, rotation and scale do
    // not count.
    return parent == nullptr ? Transform{} : parent->WorldTransform() * LocalTransformIn(ParentRect());
}

Transform Node::LocalTransformIn(const Rect& parentRect) const {
    return Transform::Of(AnchorPointIn(parentRect) + anchoredPosition, rotation, scale);
}

Rect Node::ParentRect() const {
    return parent == nullptr ? Rect{} : parent->LocalRect();
}

Vector2 Node::AnchorPointIn(const Rect& parentRect) const {
    // The pivot also picks the point between the two anchors: anchors 0 to 1 with pivot 0.5 give
    // the middle of the parent.
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void Node::MarkLayoutDirty() {
    for (Node* node = this; node != nullptr; node = node->parent) {
        node->isLayoutDirty = true;
    }
}

}  // namespace asteron
