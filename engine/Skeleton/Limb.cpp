#include "engine/Skeleton/Limb.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// The unit vector at a right angle to the left of `along`, or none when that has no length.
Vector2 Across(Vector2 along) {
    const float length = glm::length(along);
    return length > 0 ? Vector2{-along.y, along.x} / length : Vector2{0};
}

} // namespace

Affine TurnAndStretch(Vector2 from, Vector2 to) {
    return Affine{to, Across(to)} * Affine{from, Across(from)}.Inverse();
}

Vector2 BendJoint(Vector2 restJoint, Vector2 restEnd, Vector2 end) {
    const float upper = glm::length(restJoint);
    const float lower = glm::distance(restJoint, restEnd);
    const float span = glm::length(end);
    if (span == 0)
        return restJoint;
    if (span >= upper + lower)
        return end * (upper / (upper + lower));

    // The law of cosines gives the foot of the joint on the line to the end.
    const float along = std::clamp((span * span + upper * upper - lower * lower) / (2 * span), -upper, upper);
    const float height = std::sqrt(upper * upper - along * along);
    const float side = glm::dot(Across(restEnd), restJoint);
    return end * (along / span) + Across(end) * std::copysign(height, side);
}

} // namespace Engine
