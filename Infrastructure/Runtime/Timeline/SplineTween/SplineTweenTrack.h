#pragma once

#include "Infrastructure/Runtime/Timeline/Tweens/FullWeightTweenMixer.h"
#include "engine/Animation/Spline.h"

namespace Vastrum::Timeline::Tweens {

struct SplineTweenSettings : TweenSettings {
    /// Without a spline it does nothing.
    void Apply(Transform& transform, float fraction) const;

    Ref<Engine::Spline> Spline;

    /// In parts of the spline's length.
    float From = 0;
    float To = 1;

    /// Whether the object's right axis follows the spline.
    bool faceDirection = false;
};

struct SplineTweenClip : FullWeightTweenClip<SplineTweenSettings> {
    SplineTweenSettings CreateInput() const;

    Ref<Engine::Spline> Spline;
};

using SplineTweenMixer = FullWeightTweenMixer<Transform, SplineTweenSettings>;
using SplineTweenTrack = TimelineTrack<SplineTweenClip, SplineTweenMixer>;

} // namespace Vastrum::Timeline::Tweens
