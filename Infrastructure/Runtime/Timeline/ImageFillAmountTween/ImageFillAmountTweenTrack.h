#pragma once

#include "Infrastructure/Runtime/Timeline/Tweens/BlendedTweenMixer.h"
#include "engine/UI/Image.h"

namespace Vastrum::Timeline::Image {

class ImageFillAmountTweenMixer final : public Tweens::BlendedTweenMixer<UI::Image> {
    void Mix(UI::Image& image) override {
        lastInputWeights.resize(Inputs().size());
        image.fillAmount = Blend(image.fillAmount);
    }

    /// A clip that has ended since the last frame counts once more, so that the fill lands on its end value.
    Share ShareOf(std::size_t index) override {
        const Input& input = Inputs()[index];
        const float previous = std::exchange(lastInputWeights[index], input.weight);
        const bool hasJustEnded = previous > 0 && input.weight == 0;
        return hasJustEnded ? Share{previous, input.settings.ToValue} : BlendedTweenMixer::ShareOf(index);
    }

    std::vector<float> lastInputWeights;
};

using ImageFillAmountTweenSettings = Tweens::BlendedTweenSettings;
using ImageFillAmountTweenClip = Tweens::BlendedTweenClip;
using ImageFillAmountTweenTrack = TimelineTrack<ImageFillAmountTweenClip, ImageFillAmountTweenMixer>;

} // namespace Vastrum::Timeline::Image
