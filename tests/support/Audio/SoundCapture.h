#pragma once

#include "engine/Base/Subscription.h"

#include <span>
#include <utility>
#include <vector>

namespace Testing {

/// Stands in for the sound card while it lives, and records what each frame plays. Make it before the sounds start.
class SoundCapture {
public:
    SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    /// The mono samples since the last call.
    std::vector<float> Take() { return std::exchange(samples, {}); }

    /// The loudness of what `Take` would give. A change of volume takes a frame or two to settle.
    float TakeLoudness() { return Loudness(Take()); }

    /// The root mean square, which is exactly 0 for silence.
    static float Loudness(std::span<const float> samples);

private:
    void RecordFrame();

    std::vector<float> samples;
    Engine::Subscription output;
    Engine::Subscription recording;
};

} // namespace Testing
