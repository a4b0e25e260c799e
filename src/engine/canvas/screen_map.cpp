/*
 * Takes a snapshot of all active nodes in drawing order and answers which of them a tap reaches.
 * The constructor walks the tree from the root, handing each child a copy of what its parent
 * passes down: transform, clip, alpha and tap rules. The result is sorted from bottom to top, so
 * the tap queries search it from the back. Later changes to the nodes do not show in an existing
 * map.
 */
#include "engine/canvas/screen_map.h"

#include <algorithm>
#include <tuple>

#include "engine/canvas/canvas.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphic.h"
#include "engine/screen.h"

namespace asteron {
namespace {

/// What a node hands down to its children.
struct Branch {
    // Nodes outside any canvas come first, so they lie beneath. Among these, with equal order, the
    // greater depth is lower: depth 5 sorts as -5, before depth 2 as -2. On a canvas the depth
    // plays no part.
    auto SortKey() const { return std::tuple(canvasTree > 0, order, canvasTree, canvasTree > 0 ? 0 : -depth); }

    ScreenMap::Entry entry;
    Transform toWorld;
    Rect localRect;
    bool blocksTaps = true;
    int canvasTree = 0;
    int order = 0;
    float depth = 0;
};

/// The walk in tree order, and what it has met so far.
struct Walk {
    std::vector<Branch> found;
    CanvasLayers layers;
};

template <class T>
Ref<T> Enabled(const Node& node) {
    const Ref<T> component = node.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// Skips handlers that are disabled or let taps through, and returns the first other one in
// component order.
Ref<PointerHandler> OwnHandler(const Node& node) {
    for (const auto& component : node.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler != nullptr && handler->IsEnabled() && handler->TakesTaps()) {
            return handler;
        }
    }
    return nullptr;
}

// The branch comes by value, so changes made here reach the node's children but not its siblings;
// the walk is shared by all.
void Collect(Node& node, Branch branch, Walk& walk) {
    ScreenMap::Entry& entry = branch.entry;
    // Uses the parent's rectangle, so it has to come before the next line replaces that with the
    // node's own.
    branch.toWorld = branch.toWorld * node.LocalTransformIn(branch.localRect);
    branch.localRect = node.LocalRectIn(branch.localRect);
    branch.depth += node.Depth();

    const Ref<Graphic> graphic = Enabled<Graphic>(node);
    if (const Ref<Canvas> canvas = Enabled<Canvas>(node)) {
        entry.isOnCanvas = true;
        branch.canvasTree = walk.layers.Enter(*canvas, branch.canvasTree);
    }
    if (entry.isOnCanvas) {
        branch.order = walk.layers.Order();
    } else if (graphic) {
        branch.order = graphic->order;
    }
    if (const Ref<CanvasGroup> group = Enabled<CanvasGroup>(node)) {
        entry.alpha *= group->alpha;
        // An inner group can add a restriction but cannot lift one set further out.
        branch.blocksTaps = branch.blocksTaps && group->blocksTaps;
        entry.isInteractable = entry.isInteractable && group->interactable;
    }
    entry.node = node;
    entry.toScreen = entry.isOnCanvas ? branch.toWorld : Camera::WorldToCanvas() * branch.toWorld;
    entry.rect = entry.toScreen.Apply(branch.localRect);
    entry.takesTaps = branch.blocksTaps && ((graphic && graphic->takesTaps) || OwnHandler(node));
    walk.found.push_back(branch);

    if (Enabled<Mask>(node)) {
        // Comes after the node is recorded, so that a mask cuts off its children and not itself.
        // Nested masks narrow the clip further, because `Shown` already includes the outer one.
        entry.clip = entry.Shown();
    }
    for (const auto& child : node.ChildNodes()) {
        if (child->IsActiveSelf()) {
            Collect(*child, branch, walk);
        }
    }
}

}  // namespace

ScreenMap::ScreenMap() {
    Walk walk;
    for (const auto& top : Node::Root().ChildNodes()) {
        if (top->IsActiveSelf()) {
            Collect(*top, {.entry = {.clip = Screen::WorldRect()}}, walk);
        }
    }
    // Stable, so that nodes with equal keys stay in tree order, with children above their parents.
    std::ranges::stable_sort(walk.found, {}, &Branch::SortKey);
    for (Branch& branch : walk.found) {
        entries.push_back(std::move(branch.entry));
    }
}

const ScreenMap::Entry* ScreenMap::TakerAt(Vector2 point) const {
    const auto hit = std::find_if(entries.rbegin(), entries.rend(), [point](const Entry& entry) {
        return entry.takesTaps && !entry.Shown().IsEmpty() && entry.Shown().Contains(point);
    });
    return hit != entries.rend() ? &*hit : nullptr;
}

Ref<Node> ScreenMap::TapTargetAt(Vector2 point) const {
    const Entry* taker = TakerAt(point);
    return taker ? taker->node : nullptr;
}

Ref<PointerHandler> ScreenMap::HandlerAt(Vector2 point) const {
    const Entry* taker = TakerAt(point);
    // A taker that is not interactable ends the search with none, instead of letting the tap fall
    // to what lies beneath.
    return taker && taker->isInteractable ? HandlerOf(taker->node) : nullptr;
}

Ref<PointerHandler> HandlerOf(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        if (const Ref<PointerHandler> handler = OwnHandler(*node)) {
            return handler;
        }
    }
    return nullptr;
}

}  // namespace asteron
