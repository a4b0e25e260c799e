/*
 * Turns a rectangle of a picture into corners that carry a position, a point in the picture and a
 * colour, then trims them along straight lines. The ink is asked once per starting corner; `Cut`
 * blends all three values along the edges it crosses. Each cut works on what the last one left.
 */
#include "engine/graphics/polygon.h"

#include "engine/graphics/atlas.h"

namespace asteron {
namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

Ink::Ink(Color color, const Gradient& gradient, const Rect& area) : Ink(color) {
    if (gradient.isOn && !area.IsEmpty()) {
        first = color * gradient.first;
        second = color * gradient.second;
        origin = {area.min.x, area.max.y};
        // The share runs from 0 at the left or top edge to 1 at the opposite one: in an area 50
        // high, a point 10 below the top gets 0.2.
        slope = gradient.isHorizontal ? Vector2{1 / area.Size().x, 0} : Vector2{0, -1 / area.Size().y};
    }
}

Ink Ink::Light(Color color) {
    Ink ink(color);
    ink.isLight = true;
    return ink;
}

Color Ink::At(Vector2 point) const {
    const Color color = Premultiplied(Lerp(first, second, std::clamp(Dot(point - origin, slope), 0.0f, 1.0f)));
    // A premultiplied colour without alpha covers nothing, so blending just adds it.
    return isLight ? color.WithAlpha(0) : color;
}

Polygon::Polygon(const Patch& patch, const Rect& rect, const Ink& ink, const Rect& share) {
    const auto add = [&](Vector2 position, Vector2 pointShare) {
        corners[count++] = {position, patch.At(pointShare), ink.At(position)};
    };
    add(rect.min, share.min);
    add({rect.max.x, rect.min.y}, {share.max.x, share.min.y});
    add(rect.max, share.max);
    add({rect.min.x, rect.max.y}, {share.min.x, share.max.y});
}

void Polygon::Cut(Vector2 point, Vector2 normal) {
    const Polygon whole = *this;
    count = 0;
    for (size_t index = 0; index < whole.count; ++index) {
        const Corner& from = whole.corners[index];
        const Corner& to = whole.corners[(index + 1) % whole.count];
        const float fromSide = Dot(from.position - point, normal);
        const float toSide = Dot(to.position - point, normal);
        if (fromSide >= 0 && count < kMostCorners) {
            corners[count++] = from;
        }
        // A corner right on the line gives 0 and is not doubled. Sides of 3 and -1 cross at share
        // 0.75.
        if (fromSide * toSide < 0 && count < kMostCorners) {
            const float share = fromSide / (fromSide - toSide);
            corners[count++] = {Lerp(from.position, to.position, share), Lerp(from.pagePoint, to.pagePoint, share),
                                Lerp(from.color, to.color, share)};
        }
    }
}

void Polygon::ClipTo(const Rect& rect) {
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

}  // namespace asteron
