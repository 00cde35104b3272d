/*
 * Tints an image from one colour to another as a timeline clip advances, by plugging a settings
 * type into the full-weight tween templates. The fraction is clamped, so the colour never
 * overshoots either end.
 */
#pragma once

#include "Infrastructure/Runtime/Timeline/Tweens/FullWeightTweenMixer.h"
#include "engine/UI/Image.h"

namespace Vastrum::Timeline::Tweens {

struct ImageColorTweenSettings : TweenSettings {
    void Apply(UI::Image& image, float fraction) const { image.SetColor(LerpClamped(from, to, fraction)); }

    Color from;
    Color to;
};

using ImageColorTweenClip = FullWeightTweenClip<ImageColorTweenSettings>;
using ImageColorTweenMixer = FullWeightTweenMixer<UI::Image, ImageColorTweenSettings>;
using ImageColorTweenTrack = TimelineTrack<ImageColorTweenClip, ImageColorTweenMixer>;

} // namespace Vastrum::Timeline::Tweens
