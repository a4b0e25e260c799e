/*
 * Draws a frame's triangles into a bitmap on the processor. `Rasterize` goes through the calls in
 * order, so later ones blend over earlier ones, and `FillTriangle` tests each pixel's centre
 * against three `Edge`s. The edge values also give the corners' shares, which mix page points and
 * tints.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace asteron {
namespace {

/// Corners snap to this fraction of a pixel, so that two triangles agree exactly on the edge they share.
constexpr int64_t kSubpixels = 256;

using Triangle = std::array<DrawList::Vertex, 3>;

/// Tells on which side of a triangle's edge a pixel's centre lies; the value grows toward the opposite corner.
class Edge {
public:
    Edge(Vector2 from, Vector2 to)
        : startX(Snap(from.x)), startY(Snap(from.y)), runX(Snap(to.x) - startX), runY(Snap(to.y) - startY) {}

    // Half a pixel leads to the centre: pixel 3 is tested at 3 * 256 + 128 = 896.
    int64_t AtPixel(int x, int y) const { return At(x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2); }
    int64_t AtPoint(Vector2 point) const { return At(Snap(point.x), Snap(point.y)); }

    /// A centre right on an edge belongs to just one of the two triangles beside it.
    bool Covers(int64_t value) const { return value > 0 || (value == 0 && (runY < 0 || (runY == 0 && runX > 0))); }

private:
    static int64_t Snap(float coordinate) { return std::llround(coordinate * kSubpixels); }
    // A cross product in whole numbers: nothing is rounded, and the same edge walked the other way
    // gives exactly the negated value.
    int64_t At(int64_t x, int64_t y) const { return runX * (y - startY) - runY * (x - startX); }

    // Declared before the runs, which are computed from the starts.
    int64_t startX;
    int64_t startY;
    int64_t runX;
    int64_t runY;
};

void FillTriangle(Bitmap& target, Triangle corners, const AtlasPage& page) {
    auto& [a, b, c] = corners;
    // Twice the triangle's area in subpixels. At zero there is nothing to cover, and `perArea`
    // would divide by it.
    const int64_t area = Edge(a.position, b.position).AtPoint(c.position);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        // Swapping two corners turns the triangle round, so that its inside is positive for all
        // three edges.
        std::swap(b, c);
    }
    const Edge facingA(b.position, c.position);
    const Edge facingB(c.position, a.position);
    const Edge facingC(a.position, b.position);
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y});
    const Rect bounds = Rect{{left, top}, {right, bottom}}.Intersection({{}, target.Size()});
    const Vector2 pageSize{static_cast<float>(page.width), static_cast<float>(page.height)};
    // `area` keeps its sign from before the swap, hence `abs`.
    const float perArea = 1.0f / std::abs(area);
    const std::array tints{a.color.Unpack(), b.color.Unpack() - a.color.Unpack(), c.color.Unpack() - a.color.Unpack()};

    for (int y = static_cast<int>(bounds.min.y); y < bounds.max.y; ++y) {
        for (int x = static_cast<int>(bounds.min.x); x < bounds.max.x; ++x) {
            const int64_t towardB = facingB.AtPixel(x, y);
            const int64_t towardC = facingC.AtPixel(x, y);
            if (facingA.Covers(facingA.AtPixel(x, y)) && facingB.Covers(towardB) && facingC.Covers(towardC)) {
                // With corners (0, 0), (2, 0) and (0, 2) the area is 262144; pixel (0, 0) gives
                // 65536 toward both, so each share is 0.25 and the first corner keeps 0.5.
                const float shareB = towardB * perArea;
                const float shareC = towardC * perArea;
                const Vector2 point =
                    a.pagePoint + (b.pagePoint - a.pagePoint) * shareB + (c.pagePoint - a.pagePoint) * shareC;
                const Color tint = tints[0] + tints[1] * shareB + tints[2] * shareC;
                target.At(x, y).Blend(page.bitmap.Sample(point * pageSize) * tint);
            }
        }
    }
}

}  // namespace

Bitmap DrawList::Rasterize() const {
    Bitmap frame(width, height, Pixel::Pack(background.WithAlpha(1)));
    for (const Call& call : calls) {
        for (int index = call.firstIndex; index < call.firstIndex + call.indexCount; index += 3) {
            FillTriangle(frame, {vertices[indices[index]], vertices[indices[index + 1]], vertices[indices[index + 2]]},
                         *call.page);
        }
    }
    return frame;
}

}  // namespace asteron
