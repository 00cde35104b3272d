#pragma once

#include "engine/Timeline/TimelineMixer.h"

#include <deque>
#include <string>

namespace Engine {

/// What a kind of clip is made for, and does unless told otherwise: hold its ends in the gaps, cross-fade in overlaps.
enum class ClipCaps { None = 0, Extrapolation = 2, Blending = 16, BlendingAndExtrapolation = 18 };

/// The timing that a new clip of that kind has.
ClipTiming DefaultTiming(ClipCaps capabilities, Seconds start, Seconds duration);

template <class ClipSettings, ClipCaps Caps = ClipCaps::None>
struct TimelineClip {
    static constexpr ClipCaps Capabilities = Caps;

    /// The settings for one playback.
    ClipSettings CreateInput() const { return Settings; }

    ClipTiming timing;
    ClipSettings Settings;
};

/// A row of clips that act on one object.
class TrackAsset {
public:
    virtual ~TrackAsset() = default;

    virtual std::vector<ClipTiming> Timings() const = 0;
    virtual std::shared_ptr<TrackMixer> CreateMixer() = 0;

    std::string name;
};

template <class Clip, std::derived_from<TrackMixer> Mixer>
class TimelineTrack : public TrackAsset {
public:
    /// The clip stays where it is in memory as others are added.
    Clip& AddClip(Seconds start, Seconds duration) {
        Clip& clip = clips.emplace_back();
        clip.timing = DefaultTiming(Clip::Capabilities, start, duration);
        return clip;
    }

    std::vector<ClipTiming> Timings() const final {
        std::vector<ClipTiming> timings;
        timings.reserve(clips.size());
        for (const Clip& clip : clips)
            timings.push_back(clip.timing);
        return timings;
    }

    std::shared_ptr<TrackMixer> CreateMixer() final {
        const auto mixer = std::make_shared<Mixer>();
        for (const Clip& clip : clips)
            mixer->AddInput(clip.timing, clip.CreateInput());
        OnMixerCreated(mixer);
        return mixer;
    }

protected:
    virtual void OnMixerCreated(const std::shared_ptr<Mixer>&) {}

private:
    std::deque<Clip> clips;
};

/// Tracks that run side by side. It names no objects, so several players can share it, each with its own bindings.
class TimelineAsset {
public:
    template <std::derived_from<TrackAsset> Track>
    Track& CreateTrack(std::string name = {}) {
        auto& track = static_cast<Track&>(*tracks.emplace_back(std::make_unique<Track>()));
        track.name = std::move(name);
        return track;
    }

    /// In the order in which they were created, which is the order in which they write.
    const std::vector<std::unique_ptr<TrackAsset>>& Tracks() const { return tracks; }

    /// Those of the clips of all tracks.
    std::vector<ClipTiming> Timings() const;

    /// Where the last clip ends.
    Seconds Duration() const;

private:
    std::vector<std::unique_ptr<TrackAsset>> tracks;
};

} // namespace Engine
