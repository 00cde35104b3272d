/*
 * Tweens a text's colour in whole byte steps: each channel is interpolated as a float, cut to a
 * whole number and divided by 255 for the text.
 */
#pragma once

#include "Infrastructure/Runtime/Timeline/Tweens/FullWeightTweenMixer.h"
#include "engine/UI/TextGraphic.h"

#include <array>
#include <cmath>

namespace Vastrum::Timeline::Tweens {

/// Red, green, blue and alpha, each a whole number from 0 to 255.
using ColorBytes = std::array<std::uint8_t, 4>;

struct TextColorTweenSettings : TweenSettings {
    static constexpr std::uint8_t Full = 255;

    void Apply(UI::TextGraphic& text, float fraction) const {
        const auto channel = [&](std::size_t index) {
            // Bytes become ints before the subtraction, so a falling channel works: 200 to 100
            // gives -100.
            const float change = to[index] - from[index];
            // Halfway from 0 to 255 is 127.5, which is cut to 127.
            return std::trunc(from[index] + LerpClamped(0.0f, change, fraction)) / Full;
        };
        text.SetColor({channel(0), channel(1), channel(2), channel(3)});
    }

    ColorBytes from{Full, Full, Full, Full};
    ColorBytes to{Full, Full, Full, Full};
};

using TextColorTweenClip = FullWeightTweenClip<TextColorTweenSettings>;
using TextColorTweenMixer = FullWeightTweenMixer<UI::TextGraphic, TextColorTweenSettings>;
using TextColorTweenTrack = TimelineTrack<TextColorTweenClip, TextColorTweenMixer>;

} // namespace Vastrum::Timeline::Tweens
