/*
 * Moves a float variable between two values as a timeline clip advances, with the full-weight
 * tween templates calling Apply on the settings.
 */
#pragma once

#include "Infrastructure/Runtime/App/Variables/Local/LocalVariable.h"
#include "Infrastructure/Runtime/Timeline/Tweens/FullWeightTweenMixer.h"

namespace Vastrum::Timeline::Tweens {

struct FloatVariableTweenSettings : TweenSettings {
    void Apply(Infrastructure::Variables::Variable<float>& variable, float fraction) const {
        // From 2 to 6, a fraction of 0.25 gives 3, and 1.5 is clamped and gives 6.
        variable.SetValue(LerpClamped(From, To, fraction));
    }

    float From = 0;
    float To = 1;
};

using FloatVariableTweenClip = FullWeightTweenClip<FloatVariableTweenSettings>;
using FloatVariableTweenMixer =
    FullWeightTweenMixer<Infrastructure::Variables::LocalFloatVariable, FloatVariableTweenSettings>;
using FloatVariableTweenTrack = TimelineTrack<FloatVariableTweenClip, FloatVariableTweenMixer>;

} // namespace Vastrum::Timeline::Tweens
