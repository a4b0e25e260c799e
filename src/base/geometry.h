#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace asteron {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    /// Axis by axis.
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }

    float Length() const { return std::hypot(x, y); }
    /// The same direction with length 1; zero stays zero.
    Vector2 Normalized() const { return Length() > 0 ? *this / Length() : Vector2{}; }
};

/// A point of the world. `z` only orders the drawing: larger is further away.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vector3(Vector2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}

    bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }

    constexpr Vector2 Flat() const { return {x, y}; }
    float Length() const { return std::hypot(x, y, z); }
    Vector3 Normalized() const { return Length() > 0 ? *this * (1 / Length()) : Vector3{}; }
};

/// An upright rectangle; y points up, so `min` is its bottom-left corner.
struct Rect {
    Vector2 min;
    Vector2 max;

    bool operator==(const Rect&) const = default;
    constexpr Vector2 Size() const { return max - min; }
    constexpr Vector2 Center() const { return (min + max) * 0.5f; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    constexpr bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// A 2D affine map: where the two axes and the origin end up.
struct Transform {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform Of(Vector2 position, float degrees, Vector2 scale) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float sine = std::sin(degrees * kDegreesToRadians);
        const float cosine = std::cos(degrees * kDegreesToRadians);
        return {Vector2{cosine, sine} * scale.x, Vector2{-sine, cosine} * scale.y, position};
    }

    constexpr Vector2 ApplyToDirection(Vector2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vector2 Apply(Vector2 point) const { return ApplyToDirection(point) + origin; }

    /// The upright rectangle around the mapped corners.
    constexpr Rect Apply(const Rect& rect) const {
        const Vector2 a = Apply(rect.min);
        const Vector2 b = Apply(rect.max);
        const Vector2 c = Apply(Vector2{rect.min.x, rect.max.y});
        const Vector2 d = Apply(Vector2{rect.max.x, rect.min.y});
        return {{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
                {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})}};
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }

    /// The map back. One that has collapsed to a line maps everything to the origin.
    constexpr Transform Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) {
            return {{}, {}, {}};
        }
        Transform inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.ApplyToDirection(origin);
        return inverse;
    }
};

/// `from` at 0, `to` at 1, and beyond them outside that range.
template <class Value>
constexpr Value Lerp(Value from, Value to, float fraction) {
    return from + (to - from) * fraction;
}

}  // namespace asteron
