#pragma once

#include "engine/Base/Geometry.h"

namespace Engine::UI {

/// Points of a rectangle, as fractions of its size: for anchors, pivots and alignments.
namespace Anchor {

inline constexpr Vector2 TopLeft{0, 1};
inline constexpr Vector2 Top{0.5f, 1};
inline constexpr Vector2 TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f};
inline constexpr Vector2 Center{0.5f, 0.5f};
inline constexpr Vector2 Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0};
inline constexpr Vector2 Bottom{0.5f, 0};
inline constexpr Vector2 BottomRight{1, 0};

} // namespace Anchor

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    /// What they take from the width and from the height.
    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }
};

/// A rectangle of this size inside `area`, touching the sides that the alignment names.
inline Rect Aligned(Vector2 size, const Rect& area, Vector2 alignment) {
    const Vector2 corner = area.min + (area.Size() - size) * alignment;
    return {corner, corner + size};
}

} // namespace Engine::UI
