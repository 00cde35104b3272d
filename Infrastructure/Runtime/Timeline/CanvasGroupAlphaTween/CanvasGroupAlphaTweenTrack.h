/*
 * Fades a canvas group from a timeline: each Mix passes the group's present alpha through the
 * inherited Blend and writes the result back. Settings and clips are the shared blended types.
 */
#pragma once

#include "Infrastructure/Runtime/Timeline/Tweens/BlendedTweenMixer.h"
#include "engine/UI/Element.h"

namespace Vastrum::Timeline::CanvasGroup {

class CanvasGroupAlphaTweenMixer final : public Tweens::BlendedTweenMixer<UI::CanvasGroup> {
    void Mix(UI::CanvasGroup& group) override { group.SetAlpha(Blend(group.Alpha())); }
};

using CanvasGroupAlphaTweenSettings = Tweens::BlendedTweenSettings;
using CanvasGroupAlphaTweenClip = Tweens::BlendedTweenClip;
using CanvasGroupAlphaTweenTrack = TimelineTrack<CanvasGroupAlphaTweenClip, CanvasGroupAlphaTweenMixer>;

} // namespace Vastrum::Timeline::CanvasGroup
