/*
 * Draws a cut-out figure part by part, each at its pose of the moment. Draw takes the controller
 * from Look, works out the poses afresh from the nearest Animator's clip, and places a part
 * through the chain of its parents before DrawPart paints it. PlacementIn sets the size and
 * footing of the whole; Bounds uses it too, so that the rectangle and the picture agree.
 */
#include "engine/animation/figure.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/painter.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr float kWorldUnitsPerCanvasUnit = 0.01f;

/// A part is rasterised once, whatever its clips do to it, and a little large so that it stays sharp when they stretch
/// it.
constexpr float kOversampling = 1.18f;

std::vector<PartPose> PosesOf(const AnimatorController& look, const Ref<Animator>& animator) {
    std::vector<PartPose> poses;
    poses.reserve(look.parts.size());
    for (const FigurePart& part : look.parts) {
        poses.push_back(part.rest);
    }
    if (animator && animator->Clip() != nullptr) {
        for (const AnimationCurve& curve : animator->Clip()->curves) {
            // A clip may name parts that this look lacks, since the look can be set apart from the
            // animator's; such curves are passed over.
            if (const auto part = std::ranges::find(look.parts, curve.part, &FigurePart::name);
                part != look.parts.end()) {
                curve.ApplyTo(poses[part - look.parts.begin()], animator->ClipTime());
            }
        }
    }
    return poses;
}

/// A part as the whole figure sees it.
struct PlacedPart {
    Transform transform;
    float alpha = 1;
};

// Climbs from the part to its root and puts each parent's transform on the left, so that a part
// moves with those above it. Alpha multiplies along the way: 0.5 under a parent of 0.5 gives 0.25.
// The parents must not form a ring, or the climb would not end.
PlacedPart Place(size_t index, const AnimatorController& look, const std::vector<PartPose>& poses) {
    PlacedPart placed;
    for (std::optional<size_t> at = index; at; at = look.parts[*at].parent) {
        placed = {poses[*at].ToTransform() * placed.transform, placed.alpha * poses[*at].alpha};
    }
    return placed;
}

}  // namespace

DESCRIBE(Figure) {
    PROPERTIES(look, flash);
}

const AnimatorController* Figure::Look() const {
    if (look != nullptr) {
        return look;
    }
    const Ref<Animator> animator = node->GetComponentInParent<Animator>();
    return animator ? animator->Controller() : nullptr;
}

Rect Figure::Bounds() const {
    const AnimatorController* shown = Look();
    if (shown == nullptr) {
        return node->WorldTransform().Apply(Rect{});
    }
    const Vector2 size = shown->skin.Size();
    const Rect standing{{-size.x / 2, 0}, {size.x / 2, size.y}};
    return (node->WorldTransform() * PlacementIn(node->LocalRect(), *shown)).Apply(standing);
}

void Figure::Draw(Painter& painter, const Rect& rect) {
    const AnimatorController* shown = Look();
    if (shown == nullptr || Alpha() <= 0) {
        return;
    }
    const std::vector<PartPose> poses = PosesOf(*shown, node->GetComponentInParent<Animator>());
    Painter whole = painter.Within(PlacementIn(rect, *shown));
    size_t pictureCount = 0;
    for (size_t i = 0; i < shown->parts.size(); ++i) {
        const FigurePart& part = shown->parts[i];
        if (!part.sprite) {
            continue;
        }
        // The count leaves out parts without a sprite of their own, so they use up no picture. An
        // empty picture in the list still takes its turn, and hides its part.
        const Sprite& sprite = pictureCount < pictures.size() ? pictures[pictureCount] : part.sprite;
        ++pictureCount;
        const PlacedPart placed = Place(i, *shown, poses);
        DrawPart(whole, placed.transform, sprite, part.area, Alpha() * placed.alpha);
    }
}

void Figure::DrawPart(Painter& whole, const Transform& placement, const Sprite& sprite, const Rect& area,
                      float alpha) const {
    Painter painter = whole.Within(placement);
    if (alpha <= 0 || !sprite || !painter.Shows(area)) {
        return;
    }
    // Taken from the part's own area and not from its placement, so that the size stays the same
    // while a clip stretches the part: 100 by 50 asks for 118 by 59.
    const Vector2 rasterSize = area.Size() * kOversampling;
    const Patch& picture = whole.PatchOf(sprite, rasterSize);
    painter.Draw(picture, {picture, area, GetColor().WithAlpha(alpha)});
    if (flash.WithAlpha(1) != kBlack) {
        const Patch& silhouette = whole.PatchOf(sprite, rasterSize, true);
        painter.Draw(silhouette, {silhouette, area, Ink::Light(flash.WithAlpha(alpha))});
    }
}

Transform Figure::PlacementIn(const Rect& rect, const AnimatorController& shown) const {
    if (!node->GetComponentInParent<Canvas>()) {
        return Transform::Of({}, 0, {kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit});
    }
    if (rect.Size().y <= 0 || !shown.skin) {
        return {};
    }
    // Height alone decides: a skin 200 high in a rectangle 300 high is scaled by 1.5 both ways,
    // and may reach past the sides.
    const float scale = rect.Size().y / shown.skin.Size().y;
    return Transform::Of({rect.Center().x, rect.min.y}, 0, {scale, scale});
}

}  // namespace asteron
