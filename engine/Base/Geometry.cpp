/*
 * Builds, inverts and applies 2D transforms, each held as the images of the two axes and an
 * origin.
 */
#include "engine/Base/Geometry.h"

#include <glm/trigonometric.hpp>

namespace Engine {

Affine Affine::From(Vector2 position, float degrees, Vector2 scale) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // With 90 degrees and a scale of (2, 3), the x axis becomes about (0, 2) and the y axis (-3,
    // 0).
    return {Vector2(cosine, sine) * scale.x, Vector2(-sine, cosine) * scale.y, position};
}

Affine Affine::Between(const Rect& from, const Rect& to) {
    const Vector2 scale = to.Size() / from.Size();
    // The origin is chosen so that `from.min` lands on `to.min`. `from` must have a width and a
    // height, since both are divided by.
    return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vector2 size = rect.Size();
    // Absolute values add up the reach of both axes whatever their signs: a unit square turned by
    // 45 degrees gets a box about 1.41 wide and high.
    return Rect::Around(Point(rect.Center()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0)
        return {Vector2(0), Vector2(0), Vector2(0)};
    Affine inverse{Vector2(yAxis.y, -xAxis.y) / determinant, Vector2(-yAxis.x, xAxis.x) / determinant};
    // The inverse has to send the old origin back to zero, which needs its axes to be set first.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

} // namespace Engine
