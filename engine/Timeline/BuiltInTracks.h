#pragma once

#include "engine/Animation/Ease.h"
#include "engine/Timeline/TimelineAsset.h"

#include <variant>

namespace Engine {

/// Keeps the bound scene object switched on exactly while a clip has weight.
class ActivationMixer final : public TimelineMixer<std::monostate> {
    void ProcessFrame(const TimelineBinding& binding) override;
};

using ActivationClip = TimelineClip<std::monostate>;
using ActivationTrack = TimelineTrack<ActivationClip, ActivationMixer>;

struct AnimationSettings {
    Ease ease = Ease::Linear;

    /// Poses the object for the eased fraction of the clip, which may overshoot.
    std::function<void(SceneObject& object, float fraction)> apply;
};

/// Moves the bound scene object in whatever way its clips say. Of those that have weight, the last has the last word.
class AnimationMixer final : public TimelineMixer<AnimationSettings> {
    void ProcessFrame(const TimelineBinding& binding) override;
};

using AnimationClip = TimelineClip<AnimationSettings, ClipCaps::Extrapolation>;
using AnimationTrack = TimelineTrack<AnimationClip, AnimationMixer>;

} // namespace Engine
