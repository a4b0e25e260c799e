#pragma once

#include <array>
#include <span>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/graphics/effects.h"

namespace asteron {

struct Patch;

/// The colour that multiplies a picture at each point of a node.
class Ink {
public:
    Ink(Color color) : first(color), second(color) {}

    /// `color` under a gradient that spans `area`.
    Ink(Color color, const Gradient& gradient, const Rect& area);

    /// Adds to what lies beneath instead of covering it.
    static Ink Light(Color color);

    /// Premultiplied.
    Color At(Vector2 point) const;

private:
    Color first;
    Color second;
    Vector2 origin;
    Vector2 slope;
    bool isLight = false;
};

/// A rectangle of a picture, and what is left of it after straight cuts.
class Polygon {
public:
    struct Corner {
        Vector2 position;
        Vector2 pagePoint;
        Color color;
    };

    /// Shows `share` of the patch, in fractions from its bottom left, in `rect`.
    Polygon(const Patch& patch, const Rect& rect, const Ink& ink, const Rect& share = {{0, 0}, {1, 1}});

    std::span<Corner> Corners() { return {corners.data(), count}; }

    /// Keeps the side of a line through `point` that `normal` points to.
    void Cut(Vector2 point, Vector2 normal);
    void ClipTo(const Rect& rect);

private:
    /// Each cut adds a corner at most: two for a fill and four for a mask.
    static constexpr size_t kMostCorners = 10;

    std::array<Corner, kMostCorners> corners;
    size_t count = 0;
};

}  // namespace asteron
