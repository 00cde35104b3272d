#pragma once

#include "core/Prelude.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Reactive/ReactiveProperty.h"

namespace Ondrel::Audio {

/// A volume from 0 to 1 that drives a parameter of the mixer: 0 is silence, and 1 the level that it was authored at.
class MixerVolume {
public:
    static constexpr float LowerVolumeBound = AudioMixerGroup::SilentDecibels;

    /// While `onOffState` is off there is silence, whatever the volume. The mixer must outlive this.
    MixerVolume(AudioMixer& audioMixer, std::string parameterName, std::optional<Observable<bool>> onOffState = {});
    MixerVolume(const MixerVolume&) = delete;
    MixerVolume& operator=(const MixerVolume&) = delete;

    float Value() const { return volume.Value(); }
    void SetValue(float value) { volume.SetValue(value); }
    static constexpr bool HasValue() { return true; }
    Subscription Subscribe(std::function<void(const float&)> onNext) const {
        return volume.Subscribe(std::move(onNext));
    }

private:
    void Apply() const;

    AudioMixer& audioMixer;
    std::string parameterName;
    ReactiveProperty<float> volume{1};
    float upperBoundValue = 0;
    bool isOn = true;
    CompositeDisposable subscriptions;
};

} // namespace Ondrel::Audio
