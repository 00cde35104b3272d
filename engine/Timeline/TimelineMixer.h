#pragma once

#include "engine/Timeline/ClipTiming.h"
#include "engine/Timeline/TimelineBinding.h"

namespace Engine {

/// What a player makes of a track for one playback.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;

    virtual void Evaluate(const TimelineBinding& binding, Seconds time, Seconds timelineEnd) = 0;

    /// The playback is over, and the mixer about to be destroyed.
    virtual void OnGraphStop() {}
};

/// A mixer with one input for each clip of its track, in the track's order.
template <class Settings>
class TimelineMixer : public TrackMixer {
public:
    struct Input {
        /// A copy: what the mixer writes here never reaches the clip.
        Settings settings;
        float weight = 0;

        /// The clip's local time, in parts of its duration.
        float progress = 0;
    };

    void AddInput(const ClipTiming& timing, Settings settings) {
        clips.push_back(timing);
        inputs.push_back({std::move(settings)});
    }

    void Evaluate(const TimelineBinding& binding, Seconds time, Seconds timelineEnd) final {
        const std::vector<float> weights = ClipWeights(clips, time, timelineEnd);
        for (std::size_t index = 0; index < inputs.size(); ++index) {
            inputs[index].weight = weights[index];
            inputs[index].progress = clips[index].ProgressAt(time);
        }
        ProcessFrame(binding);
    }

protected:
    /// Writes this frame's inputs to the bound object.
    virtual void ProcessFrame(const TimelineBinding& binding) = 0;

    std::span<Input> Inputs() { return inputs; }

private:
    std::vector<ClipTiming> clips;
    std::vector<Input> inputs;
};

} // namespace Engine
