#include "engine/canvas/arrangement.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/layout_item.h"
#include "engine/graphics/text.h"

namespace asteron::Arrangement {
namespace {

Ref<LayoutGroup> EnabledGroup(const Node& node) {
    const Ref<LayoutGroup> group = node.GetComponent<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

bool IsToldToFit(const Node& node, Axis axis) {
    const Ref<LayoutItem> item = node.GetComponent<LayoutItem>();
    return item && (item->GetFit() == Fit::both || item->GetFit() == (axis == kHorizontal ? Fit::width : Fit::height));
}

/// `width` counts only when the height is asked for.
float Preferred(const Node& node, Axis axis, float width);

/// A plain node wraps the groups inside it, and the texts that span it.
float WrappedSize(const Node& node, Axis axis, float width) {
    float size = 0;
    for (const auto& child : node.ChildNodes()) {
        const bool isStretched = IsStretched(*child, axis);
        if (!child->IsActiveSelf() || !(isStretched || EnabledGroup(*child))) {
            continue;
        }
        float childWidth = width * (child->AnchorMax().x - child->AnchorMin().x) + child->SizeDelta().x;
        if (axis == kVertical && !IsStretched(*child, kHorizontal)) {
            childWidth = PreferredWidth(*child);
        }
        if (const float wanted = Preferred(*child, axis, childWidth); wanted > 0) {
            size = std::max(size, isStretched ? wanted - child->SizeDelta().*axis : wanted);
        }
    }
    return size;
}

float ContentSize(const Node& node, Axis axis, float width) {
    if (const Ref<LayoutGroup> group = EnabledGroup(node)) {
        return axis == kHorizontal ? group->ContentWidth() : group->ContentHeight(width);
    }
    if (const Ref<Text> text = node.GetComponent<Text>()) {
        return std::ceil(axis == kHorizontal ? text->PreferredWidth() : text->PreferredHeight(width));
    }
    // A mask is a window on something larger, and does not grow with it.
    return node.GetComponent<Mask>() ? 0 : WrappedSize(node, axis, width);
}

float Preferred(const Node& node, Axis axis, float width) {
    const float own = IsStretched(node, axis) ? 0 : node.SizeDelta().*axis;
    return HasOwnSize(node, axis) ? own : std::max(own, ContentSize(node, axis, width));
}

/// Outside a group, a node fits its content where it is told to, and so does a group where it has no size.
void FitToContent(Node& node, bool isGroup) {
    Vector2 size{Node::kNotArranged, Node::kNotArranged};
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (IsToldToFit(node, axis) || (isGroup && !IsStretched(node, axis) && !HasOwnSize(node, axis))) {
            const Vector2 anchored = node.AnchoredSize();
            size.*axis = std::max(anchored.*axis, ContentSize(node, axis, size.x < 0 ? anchored.x : size.x));
        }
    }
    if (size.x >= 0 || size.y >= 0) {
        node.SetArrangedSize(size);
    }
}

KeepShape KeepsShape(const Node& node) {
    const Ref<LayoutItem> item = node.GetComponent<LayoutItem>();
    return item ? item->GetKeepShape() : KeepShape::no;
}

/// The largest of the node's own shape that fits its parent's rectangle. A node that its anchors stretch, or that has
/// no size, has no shape of its own to keep.
void FitShapeToParent(Node& node, KeepShape how) {
    const Vector2 own = node.SizeDelta();
    if (!node.Parent() || own.x <= 0 || own.y <= 0 || IsStretched(node, kHorizontal) || IsStretched(node, kVertical)) {
        return;
    }
    const Vector2 room = node.Parent()->Size();
    const float factor = std::max(std::min(room.x / own.x, room.y / own.y), 0.0f);
    if (how == KeepShape::bySize) {
        node.SetArrangedSize(own * factor);
    } else {
        node.SetScale(factor);
    }
}

void Visit(Node& node, bool isInGroup) {
    const Ref<LayoutGroup> group = EnabledGroup(node);
    const Ref<LayoutItem> item = node.GetComponent<LayoutItem>();
    if (!(isInGroup && JoinsGroup(node)) && !(item && item->isPlacedByCode)) {
        FitToContent(node, static_cast<bool>(group));
        if (const KeepShape how = KeepsShape(node); how != KeepShape::no) {
            FitShapeToParent(node, how);
        }
    }
    if (group) {
        group->Arrange();
    }
    node.ClearLayoutDirty();
    // A node that keeps its shape follows this one's size, which its anchors alone would not tell it.
    for (const auto& child : node.ChildNodes()) {
        if ((child->IsLayoutDirty() || KeepsShape(*child) != KeepShape::no) && child->IsActiveSelf()) {
            Visit(*child, static_cast<bool>(group));
        }
    }
}

}  // namespace

void Update() {
    if (Node::Root().IsLayoutDirty()) {
        Visit(Node::Root(), false);
    }
}

void Rebuild(const Ref<Node>& node) {
    Update();
    // The pass skips what is switched off, but a screen may be measured before it is shown.
    Ref<Node> hiddenTop;
    for (Ref<Node> above = node; above && !above->IsActive(); above = above->Parent()) {
        hiddenTop = above;
    }
    if (hiddenTop) {
        Visit(*hiddenTop, false);
        if (node->IsLayoutDirty()) {
            Visit(*node, false);
        }
    }
}

float PreferredWidth(const Node& node) {
    return Preferred(node, kHorizontal, 0);
}

float PreferredHeight(const Node& node, float width) {
    return Preferred(node, kVertical, width);
}

bool IsStretched(const Node& node, Axis axis) {
    return node.AnchorMin().*axis != node.AnchorMax().*axis;
}

bool HasOwnSize(const Node& node, Axis axis) {
    return node.SizeDelta().*axis > 0 && !IsStretched(node, axis) && !IsToldToFit(node, axis);
}

bool JoinsGroup(const Node& node) {
    if (const Ref<LayoutItem> item = node.GetComponent<LayoutItem>()) {
        if (item->IgnoresLayout() || item->Grow() > 0) {
            return !item->IgnoresLayout().value_or(false);
        }
    }
    const auto isAtEdge = [&](Axis axis) { return !IsStretched(node, axis) && node.AnchorMin().*axis != 0.5f; };
    const bool isBackdrop = IsStretched(node, kHorizontal) && IsStretched(node, kVertical);
    const bool isBadge = isAtEdge(kHorizontal) && isAtEdge(kVertical);
    return !isBackdrop && !isBadge;
}

float GrowOf(const Node& node) {
    const Ref<LayoutItem> item = node.GetComponent<LayoutItem>();
    return item ? item->Grow() : 0;
}

void Place(Node& node, const Rect& rect) {
    node.SetArrangedSize({std::max(rect.Size().x, 0.0f), std::max(rect.Size().y, 0.0f)});
    node.SetLocalPosition({rect.min + rect.Size() * node.Pivot(), node.Depth()});
}

}  // namespace asteron::Arrangement
