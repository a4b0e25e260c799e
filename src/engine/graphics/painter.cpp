/*
 * Turns sprites and polygons in a node's units into the vertices, indices and calls of a frame. A
 * sprite first gets a patch at a scale that moves in steps; its polygon is then brought to pixels,
 * clipped to the view and appended as triangles. Painters made by Within write to the same frame
 * and atlas, so the order of the draws is the order in the list.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"

namespace asteron {
namespace {

/// A picture is enlarged by up to this share of a step before the next larger version is made.
constexpr float kEnlargingTolerance = 0.2f;
/// How finely a sprite's versions follow the size of the rectangle that it is shown in.
constexpr float kSizeStepsPerDoubling = 4;
/// A sprite that is stretched along one axis is rasterised at most this much finer than the other axis needs.
constexpr float kMostOversampling = 2;
constexpr float kScaleSlack = 0.001f;

// Rounds up on a logarithmic scale, less the tolerance. At one step per doubling, 1.1 has a
// logarithm of 0.14 and stays at 1, while 1.2 has 0.26 and goes to 2.
float RoundUpToStep(float ratio, float stepsPerDoubling) {
    return std::exp2(std::ceil(std::log2(ratio) * stepsPerDoubling - kEnlargingTolerance) / stepsPerDoubling);
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

}  // namespace

Painter Painter::Within(const Transform& placement) const {
    View inner = view;
    inner.toPixels = view.toPixels * placement;
    // The new painter starts without a raster scale, since the placement may change it.
    return {frame, atlas, inner};
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Ink& ink) {
    if (sprite && Shows(rect)) {
        const Patch& patch = PatchOf(sprite, rect.Size());
        Draw(patch, {patch, rect, ink});
    }
}

void Painter::DrawFlash(const Sprite& sprite, const Rect& rect, Color color) {
    // Opacity is left out of the test, so black is skipped at any alpha.
    if (sprite && color.WithAlpha(1) != kBlack && Shows(rect)) {
        const Patch& patch = PatchOf(sprite, rect.Size(), true);
        Draw(patch, {patch, rect, Ink::Light(color)});
    }
}

bool Painter::Shows(const Rect& rect) const {
    return Overlap(view.toPixels.Apply(rect), view.clip);
}

float Painter::RasterScale() const {
    // Zero means not worked out yet. The longer axis decides, and the doublings count from the
    // resting scale, so a node at rest gets exactly that.
    if (rasterScale == 0) {
        const float scale = std::max(view.toPixels.xAxis.Length(), view.toPixels.yAxis.Length());
        rasterScale = view.restingScale * RoundUpToStep(scale / view.restingScale, 1);
    }
    return rasterScale;
}

const Patch& Painter::PatchOf(const Sprite& sprite, Vector2 size, bool isSilhouette) {
    const float alongX = std::abs(size.x) / sprite.Size().x;
    const float alongY = std::abs(size.y) / sprite.Size().y;
    // The geometric mean of both axes, capped by the smaller one: stretched 9 times along x and
    // once along y, the mean is 3 and the cap makes it 2.
    const float ratio = std::min(std::sqrt(alongX * alongY), kMostOversampling * std::min(alongX, alongY));
    return atlas.OfPicture(sprite.GetPicture(), RasterScale() * RoundUpToStep(ratio, kSizeStepsPerDoubling),
                           isSilhouette);
}

Vector2 Painter::SnapToPixel(Vector2 point) const {
    const Transform& toPixels = view.toPixels;
    const float scale = RasterScale();
    // A turned or mirrored node, or one between two raster scales, keeps its point, as its patches
    // are not drawn pixel for pixel.
    if (std::abs(toPixels.xAxis.x / scale - 1) > kScaleSlack || std::abs(toPixels.yAxis.y / scale - 1) > kScaleSlack) {
        return point;
    }
    const Vector2 pixel = toPixels.Apply(point);
    // The shift is found in pixels and divided back into units: at scale 2, a pixel position of
    // 10.3 moves the point by -0.15.
    return point + (Vector2{std::round(pixel.x), std::round(pixel.y)} - pixel) / scale;
}

void Painter::Draw(const Patch& patch, Polygon polygon) {
    if (!patch.page) {
        return;
    }
    bool isCut = false;
    for (Polygon::Corner& corner : polygon.Corners()) {
        corner.position = view.toPixels.Apply(corner.position);
        // Tested after the move to pixels, which the clip is in. A rectangle is convex, so a
        // polygon with all its corners inside needs no cutting.
        isCut |= !view.clip.Contains(corner.position);
    }
    if (isCut) {
        polygon.ClipTo(view.clip);
    }
    const int cornerCount = static_cast<int>(polygon.Corners().size());
    if (cornerCount < 3) {
        return;
    }

    // Consecutive draws from one page extend the last call; a change of page starts a new one at
    // the present end of the indices.
    if (frame.calls.empty() || frame.calls.back().page != patch.page) {
        frame.calls.push_back({patch.page, static_cast<int>(frame.indices.size())});
    }
    const int first = static_cast<int>(frame.vertices.size());
    for (const Polygon::Corner& corner : polygon.Corners()) {
        // The view counts y from the bottom and the list from the top. Brightness dims the colour
        // channels, while alpha scales the opacity along with them, as premultiplied colours need.
        frame.vertices.push_back(
            {{corner.position.x, frame.height - corner.position.y},
             Pixel::Pack(corner.color * Color{view.brightness, view.brightness, view.brightness} * view.alpha),
             corner.pagePoint});
    }
    // A fan around the first corner, which holds for convex polygons only: four corners give the
    // triangles 0 1 2 and 0 2 3.
    for (int next = 2; next < cornerCount; ++next) {
        frame.indices.insert(frame.indices.end(), {first, first + next - 1, first + next});
        frame.calls.back().indexCount += 3;
    }
}

}  // namespace asteron
