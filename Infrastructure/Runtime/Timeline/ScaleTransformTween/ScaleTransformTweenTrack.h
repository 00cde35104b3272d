/*
 * Scales an object, relative to its parent, between two sizes as a timeline clip advances, through
 * the full-weight tween templates.
 */
#pragma once

#include "Infrastructure/Runtime/Timeline/Tweens/FullWeightTweenMixer.h"

namespace Vastrum::Timeline::Tweens {

struct ScaleTransformTweenSettings : TweenSettings {
    void Apply(Transform& transform, float fraction) const { transform.SetLocalScale(LerpClamped(from, to, fraction)); }

    // Ones, not zeros, so that an unedited clip does not shrink the object to nothing.
    Vector3 from{1};
    Vector3 to{1};
};

using ScaleTransformTweenClip = FullWeightTweenClip<ScaleTransformTweenSettings>;
using ScaleTransformTweenMixer = FullWeightTweenMixer<Transform, ScaleTransformTweenSettings>;
using ScaleTransformTweenTrack = TimelineTrack<ScaleTransformTweenClip, ScaleTransformTweenMixer>;

} // namespace Vastrum::Timeline::Tweens
