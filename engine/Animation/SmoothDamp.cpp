/*
 * Advances a position and its velocity by the closed-form solution of a critically damped spring,
 * so a long step stays stable.
 */
#include "engine/Animation/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, Seconds smoothTime, float maxSpeed,
                   Seconds delta) {
    // Keeps the division below finite when the smooth time is zero.
    constexpr Seconds LeastSmoothTime = 100us;
    const float time = std::max(smoothTime, LeastSmoothTime).count();
    const float frequency = 2 / time;

    // The spring is stretched no further than gives the greatest speed.
    Vector3 stretch = current - target;
    if (const float length = glm::length(stretch); length > maxSpeed * time)
        stretch *= maxSpeed * time / length;

    const float decay = std::exp(-frequency * delta.count());
    const Vector3 drift = (velocity + frequency * stretch) * delta.count();
    // The resting point, current - stretch, is the target itself unless the stretch was shortened.
    const Vector3 next = current - stretch + (stretch + drift) * decay;
    // A positive product means the step went beyond the target; it then stops there with no
    // velocity left.
    const bool overshoots = glm::dot(target - current, next - target) > 0;
    velocity = overshoots ? Vector3(0) : (velocity - frequency * drift) * decay;
    return overshoots ? target : next;
}

} // namespace Engine
