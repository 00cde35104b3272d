#pragma once

#include "core/Prelude.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Timeline/TimelineAsset.h"

namespace Vastrum::Timeline::Tweens {

/// `Deceleration` starts briskly and arrives flat; `Harmonic` is flat at both ends.
enum class TweenType { Linear, Deceleration, Harmonic, Custom };

/// `CurrentValue` is what the target has in the first frame of the playback, however late the clip starts.
enum class ValueSource { CurrentValue, CustomValue };

/// The easing that the settings of every tween clip have.
struct TweenSettings {
    /// A custom curve that is not normalized gives 0, and an error in the log.
    float EvaluateCurrentCurve(float time) const;

    /// Whether the custom curve runs from (0, 0) to (1, 1). In between it may go anywhere.
    bool IsCustomCurveNormalized() const;

    TweenType tweenType = TweenType::Linear;
    AnimationCurve customCurve = AnimationCurve::Linear();
};

template <class T>
struct SinglePropertyTweenSettings : TweenSettings {
    ValueSource From = ValueSource::CurrentValue;
    T FromValue{};
    ValueSource To = ValueSource::CurrentValue;
    T ToValue{};
};

template <class T>
using ChangeSinglePropertyClip = TimelineClip<T, ClipCaps::None>;

} // namespace Vastrum::Timeline::Tweens
