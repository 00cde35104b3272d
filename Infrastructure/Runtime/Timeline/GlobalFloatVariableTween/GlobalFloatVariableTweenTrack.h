/*
 * Tweens a global float variable with the settings of the local one, and adds saving and restoring
 * around the inherited mixing. The first Mix of a run stores the value, and OnGraphStop puts it
 * back outside play mode.
 */
#pragma once

#include "Infrastructure/Runtime/App/Variables/Global/GlobalVariable.h"
#include "Infrastructure/Runtime/Timeline/FloatVariableTween/FloatVariableTweenTrack.h"

namespace Vastrum::Timeline::Variables {

using GlobalFloatVariableTweenSettings = Tweens::FloatVariableTweenSettings;

/// The variable outlasts the scene, so a preview gives it back the value that it found.
class GlobalFloatVariableTweenMixer final
    : public Tweens::FullWeightTweenMixer<Infrastructure::Variables::GlobalFloatVariable,
                                          GlobalFloatVariableTweenSettings> {
    void Mix(Infrastructure::Variables::GlobalFloatVariable& variable) override {
        // Must come before the inherited Mix, which may overwrite the value to be saved.
        if (!std::exchange(firstFrameHappened, true))
            initialValue = variable.Value();
        FullWeightTweenMixer::Mix(variable);
    }

    void OnGraphStop() override {
        // The flag is cleared in play mode too, so the next run saves a fresh value. If no frame
        // was mixed, nothing is restored.
        if (std::exchange(firstFrameHappened, false) && !Application::Current().isPlaying)
            GetTarget()->SetValue(initialValue);
    }

    bool firstFrameHappened = false;
    float initialValue = 0;
};

using GlobalFloatVariableTweenClip = Tweens::FullWeightTweenClip<GlobalFloatVariableTweenSettings>;
using GlobalFloatVariableTweenTrack = TimelineTrack<GlobalFloatVariableTweenClip, GlobalFloatVariableTweenMixer>;

} // namespace Vastrum::Timeline::Variables
