/*
 * Walks the node tree once per frame and turns what can be seen into a draw list. `Collector`
 * hands a `Branch` down from parent to child and copies what a graphic needs from it into an
 * `Item`. The items are then sorted, those beneath a full-screen cover are dropped, and the rest
 * draw themselves through a `Painter`. Canvases must be entered in tree order, even in branches
 * that show nothing, because `layers` counts them as the walk goes. The atlas, the frame and the
 * item list are kept between calls.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/unmasked.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/component_type.h"

namespace asteron::Renderer {
namespace {

enum class Role { None, Graphic, Canvas, Group, Mask, Unmasked };

/// What a node hands down to its children.
struct Branch {
    /// From the node's units to the world's.
    Transform toWorld;
    Transform worldToPixels;
    Rect rect;
    Painter::View view;
    float depth = 0;
    /// 0 in the world; the trees of canvases count from 1 in tree order.
    int canvasTree = 0;
};

struct Item {
    // Compared from left to right: false sorts before true, so a world item with order 5 still
    // comes before a canvas item with order 0. The negated depth puts far items first.
    auto SortKey() const { return std::tuple(canvasTree > 0, order, canvasTree, -depth); }

    Graphic* graphic;
    Rect rect;
    Painter::View view;
    int canvasTree;
    int order;
    float depth;
};

// Stays at 1 or more, because `IsFrameDue` divides by it.
int interval = 1;

// The answer depends on the type alone, so it is worked out once per type and kept. The first
// match in the chain wins.
Role RoleOf(const Component& component) {
    static std::unordered_map<const ComponentType*, Role> roles;
    const ComponentType& type = component.Type();
    const auto [entry, isNew] = roles.try_emplace(&type);
    if (isNew) {
        entry->second = type.IsA(Graphic::StaticType())       ? Role::Graphic
                        : type.IsA(Canvas::StaticType())      ? Role::Canvas
                        : type.IsA(CanvasGroup::StaticType()) ? Role::Group
                        : type.IsA(Mask::StaticType())        ? Role::Mask
                        : type.IsA(Unmasked::StaticType())    ? Role::Unmasked
                                                              : Role::None;
    }
    return entry->second;
}

/// Gathers the graphics that can be seen, in tree order.
class Collector {
public:
    explicit Collector(std::vector<Item>& items) : items(items) {}

    void CollectScene() {
        const float pixelsPerUnit = Screen::Size().y / Screen::WorldRect().Size().y;
        // Canvas units start at the middle of the screen, hence the shift by half its size.
        canvasToPixels = Transform::Of(Screen::Size() / 2, 0, {pixelsPerUnit, pixelsPerUnit});
        const Painter::View view{.clip = {{}, Screen::Size()},
                                 .restingScale = pixelsPerUnit / SpriteRenderer::kPixelsPerUnit};
        CollectChildren(Node::Root(), {.worldToPixels = canvasToPixels * Camera::WorldToCanvas(), .view = view});
    }

private:
    void CollectChildren(const Node& parent, const Branch& branch) {
        for (const auto& child : parent.ChildNodes()) {
            if (!child->IsActiveSelf()) {
                continue;
            }
            // A scale of 0 on either axis flattens the whole branch, so nothing in it could be
            // seen.
            if (child->Scale().x != 0 && child->Scale().y != 0) {
                Collect(*child, branch);
            } else {
                PassOver(*child, branch.canvasTree);
            }
        }
    }

    /// A branch that shows nothing draws nothing, but its canvases still raise what follows them, as they do for taps.
    void PassOver(const Node& node, int canvasTree) {
        if (const Ref<Canvas> canvas = node.GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
            canvasTree = layers.Enter(*canvas, canvasTree);
        }
        PassOverChildren(node, canvasTree);
    }

    void PassOverChildren(const Node& node, int canvasTree) {
        for (const auto& child : node.ChildNodes()) {
            if (child->IsActiveSelf()) {
                PassOver(*child, canvasTree);
            }
        }
    }

    // The branch is a copy, so what this node changes reaches its children but not its siblings.
    void Collect(const Node& node, Branch branch) {
        // Both calls need the parent's rectangle, so the transform is taken before `branch.rect`
        // is replaced.
        branch.toWorld = branch.toWorld * node.LocalTransformIn(branch.rect);
        branch.rect = node.LocalRectIn(branch.rect);
        branch.depth += node.Depth();
        const size_t firstOwnItem = items.size();
        bool masks = false;
        for (const auto& component : node.Components()) {
            const Role role = component->IsEnabled() ? RoleOf(*component) : Role::None;
            if (role == Role::Canvas) {
                EnterCanvas(static_cast<const Canvas&>(*component), branch);
            } else if (role == Role::Group) {
                branch.view.alpha *= std::min(static_cast<const CanvasGroup&>(*component).alpha, 1.0f);
                branch.view.brightness *= static_cast<const CanvasGroup&>(*component).brightness;
            } else if (role == Role::Unmasked) {
                branch.view.clip = {{}, Screen::Size()};
            } else if (role == Role::Graphic && static_cast<Graphic&>(*component).Alpha() > 0) {
                // Only the pointer is stored for now. A canvas or group may come later among the
                // components and must still count for this graphic, so the rest is filled in after
                // the loop.
                items.push_back({.graphic = static_cast<Graphic*>(component.get())});
            }
            masks |= role == Role::Mask;
        }
        if (branch.view.alpha <= 0) {
            // No child has been visited yet, so everything from `firstOwnItem` on belongs to this
            // node.
            items.resize(firstOwnItem);
            PassOverChildren(node, branch.canvasTree);
            return;
        }

        // Waits until here because a canvas on this node replaces `worldToPixels`.
        branch.view.toPixels = branch.worldToPixels * branch.toWorld;
        for (Item& item : std::span(items).subspan(firstOwnItem)) {
            item = ItemOf(*item.graphic, branch);
        }
        if (masks) {
            // The node's own items already hold their copy of the view, so a mask clips the
            // children and not the graphic beside it. Intersecting means that a mask inside
            // another can only narrow the clip.
            branch.view.clip = branch.view.clip.Intersection(branch.view.toPixels.Apply(branch.rect));
        }
        if (!branch.view.clip.IsEmpty()) {
            CollectChildren(node, branch);
        } else {
            PassOverChildren(node, branch.canvasTree);
        }
    }

    void EnterCanvas(const Canvas& canvas, Branch& branch) {
        // From here down the camera no longer matters: canvases are placed straight on the screen.
        branch.worldToPixels = canvasToPixels;
        branch.view.restingScale = (canvasToPixels * branch.toWorld).yAxis.Length();
        branch.canvasTree = layers.Enter(canvas, branch.canvasTree);
    }

    Item ItemOf(Graphic& graphic, const Branch& branch) const {
        // On a canvas the order is the one `layers` has at this moment, so this must run while the
        // node is being visited. Depth is set to 0 there, which leaves tree order to decide
        // between equals.
        const bool isOnCanvas = branch.canvasTree > 0;
        return {&graphic,
                branch.rect,
                branch.view,
                branch.canvasTree,
                isOnCanvas ? layers.Order() : graphic.order,
                isOnCanvas ? 0 : branch.depth};
    }

    std::vector<Item>& items;
    Transform canvasToPixels;
    CanvasLayers layers;
};

/// A plain, opaque colour over the whole screen, such as a closed curtain: nothing beneath it needs drawing.
bool HidesScreen(const Item& item) {
    constexpr float kRoundingPixels = 0.25f;
    const Rect shown = item.view.clip.Intersection(item.view.toPixels.Apply(item.rect));
    const Vector2 uncovered = Screen::Size() - shown.Size();
    // On a screen 1920 wide, a shape that shows 1919.9 pixels still counts as covering it. A
    // tilted one is refused, since the rectangle around it may be larger than the shape itself.
    if (uncovered.x > kRoundingPixels || uncovered.y > kRoundingPixels || item.view.toPixels.xAxis.y != 0) {
        return false;
    }
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    // Any of these could let something beneath show through. The image's own alpha and that of the
    // groups above it are multiplied, so a curtain that is still fading in does not count.
    return image && image->solid && !image->GetSprite() && !image->additive && !image->gradient.isOn &&
           image->FillAmount() >= 1 && image->Alpha() * item.view.alpha >= 1;
}

void Reset(DrawList& frame) {
    frame.width = static_cast<int>(Screen::Size().x);
    frame.height = static_cast<int>(Screen::Size().y);
    frame.background = Camera::Main() ? Camera::Main()->background : kBlack;
    frame.vertices.clear();
    frame.indices.clear();
    frame.calls.clear();
}

}  // namespace

const DrawList& Draw() {
    static Atlas atlas;
    static DrawList frame;
    static std::vector<Item> items;
    Reset(frame);
    atlas.BeginFrame();

    items.clear();
    Collector(items).CollectScene();
    // Must be stable: items with equal keys keep the tree order in which they were collected.
    std::ranges::stable_sort(items, {}, &Item::SortKey);
    if (const auto cover = std::find_if(items.rbegin(), items.rend(), HidesScreen); cover != items.rend()) {
        // The search runs from the top down, so it finds the uppermost cover. `base()` points one
        // past it: for a cover at index 4 it gives 5, and items 0 to 3 are erased while the cover
        // stays.
        items.erase(items.begin(), cover.base() - 1);
    }
    for (const Item& item : items) {
        Painter painter(frame, atlas, item.view);
        item.graphic->Draw(painter, item.rect);
    }
    return frame;
}

void SaveScreenshot(const std::filesystem::path& file) {
    // This draws anew, so it overwrites the list that an earlier `Draw` returned.
    Draw().Rasterize().SavePng(file);
}

int Interval() {
    return interval;
}

void SetInterval(int frames) {
    interval = std::max(frames, 1);
}

bool IsFrameDue() {
    // With an interval of 3, frames 0, 3, 6 and so on are drawn.
    return Time::FrameCount() % interval == 0;
}

}  // namespace asteron::Renderer
