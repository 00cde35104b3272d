#pragma once

#include "Infrastructure/Runtime/Timeline/TimelineClipMixer.h"
#include "Infrastructure/Runtime/Timeline/Tweens/TweenSettings.h"
#include "engine/Base/Color.h"

#include <algorithm>

namespace Vastrum::Timeline::Tweens {

/// The value at `fraction` of the way. A curve that overshoots takes it no further than its ends.
template <class T>
T LerpClamped(const T& from, const T& to, float fraction) {
    return Lerp(from, to, std::clamp(fraction, 0.0f, 1.0f));
}

/// A tween that does not blend: each clip at full weight writes in turn, through `Settings::Apply(target, fraction)`.
template <class T, std::derived_from<TweenSettings> Settings>
class FullWeightTweenMixer : public TimelineClipMixer<T, Settings> {
protected:
    void Mix(T& controller) override {
        for (const auto& input : this->Inputs())
            if (input.weight >= 1)
                input.settings.Apply(controller, input.settings.EvaluateCurrentCurve(input.progress));
    }
};

template <class Settings>
using FullWeightTweenClip = TimelineClip<Settings, ClipCaps::Extrapolation>;

} // namespace Vastrum::Timeline::Tweens
