/*
 * Turns a clip's progress into the eased fraction that tweens interpolate with. The built-in
 * curves are made once and shared by all settings, while a custom curve is checked anew at each
 * evaluation.
 */
#include "Infrastructure/Runtime/Timeline/Tweens/TweenSettings.h"

#include "engine/Base/Approximately.h"
#include "engine/Base/Log.h"

#include <numbers>

namespace Vastrum::Timeline::Tweens {
namespace {

constexpr float RightAngleInRads = std::numbers::pi_v<float> / 2;

bool IsOnDiagonalAt(const Keyframe& key, float place) {
    return Approximately(key.time, place) && Approximately(key.value, place);
}

} // namespace

float TweenSettings::EvaluateCurrentCurve(float time) const {
    static const AnimationCurve LinearCurve = AnimationCurve::Linear();
    // Leaves (0, 0) with a slope of about 1.57 and reaches (1, 1) with slope 0, as the first
    // quarter of a sine wave does.
    static const AnimationCurve DecelerationCurve{{{0, 0, -RightAngleInRads, RightAngleInRads}, {1, 1, 0, 0}}};
    static const AnimationCurve HarmonicCurve = AnimationCurve::EaseInOut();

    switch (tweenType) {
    case TweenType::Linear: return LinearCurve.Evaluate(time);
    case TweenType::Deceleration: return DecelerationCurve.Evaluate(time);
    case TweenType::Harmonic: return HarmonicCurve.Evaluate(time);
    // A curve that passes the check leaves the switch and is evaluated below it.
    case TweenType::Custom:
        if (!IsCustomCurveNormalized()) {
            Log::Error("Custom Curve is not normalized.  Curve must start at 0,0 and end at 1,1.");
            return 0;
        }
    }
    return customCurve.Evaluate(time);
}

bool TweenSettings::IsCustomCurveNormalized() const {
    const std::vector<Keyframe>& keys = customCurve.keys;
    // The test for emptiness must come first, as front() and back() need at least one key.
    return !keys.empty() && IsOnDiagonalAt(keys.front(), 0) && IsOnDiagonalAt(keys.back(), 1);
}

} // namespace Vastrum::Timeline::Tweens
