#include "engine/Physics/Shape.h"

#include <limits>

namespace Engine {
namespace {

/// How far the shape reaches in a direction, in units of that direction's length.
float Reach(const Shape& shape, Vector2 direction) {
    float reach = std::numeric_limits<float>::lowest();
    for (const Vector2 corner : shape.corners)
        reach = std::max(reach, glm::dot(corner, direction));
    return reach + shape.radius * glm::length(direction);
}

bool HasGapAlong(const Shape& one, const Shape& other, Vector2 axis) {
    return Reach(one, axis) < -Reach(other, -axis) || Reach(other, axis) < -Reach(one, -axis);
}

bool HasGapBesideEdge(const Shape& one, const Shape& other) {
    for (Vector2 previous = one.corners.back(); const Vector2 corner : one.corners) {
        if (HasGapAlong(one, other, {corner.y - previous.y, previous.x - corner.x}))
            return true;
        previous = corner;
    }
    return false;
}

bool HasGapBetweenCorners(const Shape& one, const Shape& other) {
    for (const Vector2 from : one.corners)
        for (const Vector2 to : other.corners)
            if (HasGapAlong(one, other, to - from))
                return true;
    return false;
}

} // namespace

// Two convex shapes that are apart come closest at an edge or at two corners, so a gap shows along one of those axes.
bool Shape::Overlaps(const Shape& other) const {
    return !HasGapBesideEdge(*this, other) && !HasGapBesideEdge(other, *this) && !HasGapBetweenCorners(*this, other);
}

} // namespace Engine
