/*
 * Recomputes one mixer parameter whenever its volume or its switch reports a value.
 */
#include "game/App/Audio/MixerVolume.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Strings.h"

#include <algorithm>
#include <cmath>

namespace Ondrel::Audio {

MixerVolume::MixerVolume(AudioMixer& audioMixer, std::string parameterName, std::optional<Observable<bool>> onOffState)
    : audioMixer(audioMixer), parameterName(std::move(parameterName)) {
    if (Strings::IsBlank(this->parameterName))
        throw ArgumentError("'parameterName' cannot be null or whitespace.", "parameterName");
    // Must come before the subscriptions: Apply overwrites this parameter and needs the authored
    // level as its upper end.
    upperBoundValue = audioMixer.Parameter(this->parameterName);

    if (onOffState)
        subscriptions.Add(onOffState->Subscribe([this](bool value) {
            isOn = value;
            Apply();
        }));
    subscriptions.Add(volume.Subscribe([this](float) { Apply(); }));
}

void MixerVolume::Apply() const {
    // If the bounds were -80 and 0, a volume of 0.5 would give -40, and 2 would count as 1.
    const float effective = isOn ? std::clamp(volume.Value(), 0.0f, 1.0f) : 0;
    audioMixer.SetParameter(parameterName, std::lerp(LowerVolumeBound, upperBoundValue, effective));
}

} // namespace Ondrel::Audio
