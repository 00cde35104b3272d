#pragma once

#include "Infrastructure/Runtime/Timeline/TimelineClipMixer.h"
#include "Infrastructure/Runtime/Timeline/Tweens/TweenSettings.h"
#include "engine/Base/Color.h"

namespace Vastrum::Timeline::Tweens {

using BlendedTweenSettings = SinglePropertyTweenSettings<float>;
using BlendedTweenClip = TimelineClip<BlendedTweenSettings, ClipCaps::BlendingAndExtrapolation>;

/// A tween of a number that all clips share by their weights. A curve that overshoots takes the number along.
template <class T>
class BlendedTweenMixer : public TimelineClipMixer<T, BlendedTweenSettings> {
protected:
    struct Share {
        float weight;
        float value;
    };

    /// This frame's value. Whatever weight the clips leave goes to the `current` one.
    float Blend(float current) {
        if (!std::exchange(firstFrameHappened, true))
            CaptureEnds(current);
        float sum = 0;
        float total = 0;
        for (std::size_t index = 0; index < this->Inputs().size(); ++index) {
            const auto [weight, value] = ShareOf(index);
            sum += weight * value;
            total += weight;
        }
        return sum + current * (1 - total);
    }

    virtual Share ShareOf(std::size_t index) {
        const auto& [settings, weight, progress] = this->Inputs()[index];
        return {weight, Lerp(settings.FromValue, settings.ToValue, settings.EvaluateCurrentCurve(progress))};
    }

private:
    void CaptureEnds(float current) {
        for (auto& input : this->Inputs()) {
            if (input.settings.From == ValueSource::CurrentValue)
                input.settings.FromValue = current;
            if (input.settings.To == ValueSource::CurrentValue)
                input.settings.ToValue = current;
        }
    }

    bool firstFrameHappened = false;
};

} // namespace Vastrum::Timeline::Tweens
