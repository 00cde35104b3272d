#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// In the world, on a canvas and on the screen alike, x runs to the right and y runs up.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

/// An upright rectangle between two corners.
struct Rect {
    Vector2 min{0};
    Vector2 max{0};

    static Rect Around(Vector2 center, Vector2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 point) const { return glm::clamp(point, min, max) == point; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

/// A map of the plane that moves, turns, scales and shears. It starts as the identity.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vector2 position, float degrees, Vector2 scale);

    /// Moves and scales so that `from`, which must not be empty, lands on `to`.
    static Affine Between(const Rect& from, const Rect& to);

    Vector2 Point(Vector2 point) const { return Direction(point) + origin; }
    Vector2 Direction(Vector2 direction) const { return xAxis * direction.x + yAxis * direction.y; }

    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;

    /// The length of the longer axis.
    float GreatestScale() const { return glm::max(glm::length(xAxis), glm::length(yAxis)); }

    float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// The way back. A map that flattens the plane has none, and gives one that sends everything to the origin.
    Affine Inverse() const;

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    bool operator==(const Affine&) const = default;
};

} // namespace Engine
