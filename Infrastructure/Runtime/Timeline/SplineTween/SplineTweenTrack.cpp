/*
 * A clip's input is a copy of its settings with the clip's own spline put in; applying it places a
 * transform on that spline.
 */
#include "Infrastructure/Runtime/Timeline/SplineTween/SplineTweenTrack.h"

#include <glm/trigonometric.hpp>

namespace Vastrum::Timeline::Tweens {

void SplineTweenSettings::Apply(Transform& transform, float fraction) const {
    if (!Spline)
        return;
    const float place = Lerp(From, To, fraction);
    transform.SetPosition(Spline->PointAt(place));
    if (faceDirection) {
        const Vector3 direction = Spline->DirectionAt(place);
        // The angle turns the right axis, (1, 0), towards the direction: (0, 1) gives 90 degrees
        // about z.
        transform.SetRotation(FromEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x))}));
    }
}

SplineTweenSettings SplineTweenClip::CreateInput() const {
    SplineTweenSettings input = Settings;
    input.Spline = Spline;
    return input;
}

} // namespace Vastrum::Timeline::Tweens
