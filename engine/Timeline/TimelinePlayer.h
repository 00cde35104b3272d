#pragma once

#include "engine/Async/FrameLoop.h"
#include "engine/Timeline/TimelineAsset.h"

#include <map>

namespace Engine {

/// What a player does when it comes to the end of its timeline.
enum class WrapMode { Stop, Hold, Loop };

/// Plays a timeline on the objects that are bound to its tracks.
///
/// A playback lasts from the first `Evaluate` or `Play` until `Stop`, and works on a copy of the clips, its graph.
/// However long the frames are, every clip is applied at least once, and the last frame shows exactly the end.
/// Disabling or destroying the player stops it.
class TimelinePlayer : public Component {
public:
    explicit TimelinePlayer(TimeMode timeMode = TimeMode::Scaled) : timeMode(timeMode) {}

    std::shared_ptr<TimelineAsset> timeline = std::make_shared<TimelineAsset>();
    TimeMode timeMode;
    WrapMode wrapMode = WrapMode::Stop;

    /// Whether it plays by itself whenever it is enabled, outside a preview.
    bool playsOnEnable = false;

    void Bind(const TrackAsset& track, TimelineBinding binding) { bindings[&track] = std::move(binding); }

    /// A new track of its timeline, bound at once.
    template <std::derived_from<TrackAsset> Track>
    Track& AddTrack(TimelineBinding binding) {
        auto& track = timeline->CreateTrack<Track>();
        Bind(track, std::move(binding));
        return track;
    }

    /// Applies the timeline as it is at the current time, without playing. This is also how an editor previews.
    void Evaluate();

    /// Goes on from the current time.
    void Play();

    /// Ends the playback where it stands, and rewinds.
    void Stop();

    bool IsPlaying() const { return isPlaying; }

    void SetCurrentTime(Seconds value) { time = value; }

    /// Emitted when a playback has ended, for whatever reason.
    const Signal<>& Stopped() const { return stopped; }

private:
    struct Output {
        std::shared_ptr<TrackMixer> mixer;
        TimelineBinding binding;
    };

    struct Graph {
        std::vector<Output> outputs;

        /// By their starts.
        std::vector<ClipTiming> clips;
        Seconds duration;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<const Graph> EnsureGraph();
    void Advance();

    /// These two return false if a track has stopped the playback, as one that switches the player's object off does.
    bool MoveTo(Seconds target);
    bool ApplyAt(Seconds moment);

    std::map<const TrackAsset*, TimelineBinding> bindings;
    std::shared_ptr<const Graph> graph;
    Seconds time{0};
    bool isPlaying = false;
    Subscription ticking;
    Signal<> stopped;
};

} // namespace Engine
