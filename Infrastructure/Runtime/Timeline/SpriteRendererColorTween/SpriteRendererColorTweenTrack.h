/*
 * Fades a sprite's colour between two ends, for clips that write only at full weight; if several
 * do, the last in input order decides the colour.
 */
#pragma once

#include "Infrastructure/Runtime/Timeline/Tweens/FullWeightTweenMixer.h"
#include "engine/Graphics/SpriteRenderer.h"

namespace Vastrum::Timeline::Tweens {

struct SpriteRendererColorTweenSettings : TweenSettings {
    // The clamp stops an overshooting curve at the ends: 1.1 gives `to`.
    void Apply(SpriteRenderer& sprite, float fraction) const { sprite.color = LerpClamped(from, to, fraction); }

    Color from;
    Color to;
};

using SpriteRendererColorTweenClip = FullWeightTweenClip<SpriteRendererColorTweenSettings>;
using SpriteRendererColorTweenMixer = FullWeightTweenMixer<SpriteRenderer, SpriteRendererColorTweenSettings>;
using SpriteRendererColorTweenTrack = TimelineTrack<SpriteRendererColorTweenClip, SpriteRendererColorTweenMixer>;

} // namespace Vastrum::Timeline::Tweens
