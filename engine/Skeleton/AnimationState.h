#pragma once

#include "engine/Base/Clock.h"
#include "engine/Skeleton/TrackEntry.h"

#include <deque>
#include <map>

namespace Engine {

class Skeleton;
struct SkeletonData;

/// Plays a skeleton's animations on numbered tracks. Where two tracks have keys for the same thing, the higher wins.
///
/// Listeners are told once a change is complete, in the order in which things happened, and may change the tracks
/// themselves. However long a frame is, they hear of every event and every completion in it.
class AnimationState {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Replaces what the track plays, blending over the data's default mix.
    /// An animation that the data lacks raises an error.
    Entry SetAnimation(int track, std::string_view name, bool loop);
    Entry SetAnimation(int track, const std::shared_ptr<const SkeletonClip>& clip, bool loop);

    /// Fades the track out.
    Entry SetEmptyAnimation(int track, Seconds mixDuration);

    /// What the track plays, if anything.
    Entry Current(int track) const;

    void Update(Seconds elapsed);

    /// Puts the skeleton at rest, then into the pose that the tracks give.
    void Apply(Skeleton& skeleton) const;

    /// How far the last update moved the root-motion bone. An animation that is blending in counts in full and one that
    /// is blending out not at all, so that the distance depends neither on the mix nor on the frame rate.
    Vector2 RootTravel() const { return rootTravel; }

    const Signal<Entry>& Started() const { return started; }

    /// Another entry has taken its place, and it begins to blend out.
    const Signal<Entry>& Interrupted() const { return interrupted; }

    /// It no longer shows.
    const Signal<Entry>& Ended() const { return ended; }

    /// The track has let go of it.
    const Signal<Entry>& Disposed() const { return disposed; }

    const Signal<Entry, SkeletonEvent>& EventFired() const { return eventFired; }

private:
    struct Track {
        Entry current;
    };

    Entry Replace(Entry entry);
    void Begin(Track& track, Entry entry);
    void Play(const Entry& entry, double seconds);
    void ReportCycle(const Entry& entry, double cycle, TrackEntry::Span span);
    void BlendOut(TrackEntry& entry, double seconds);
    void End(const Entry& entry);
    void Post(Signal<Entry>& signal, Entry entry);
    void Deliver();

    std::shared_ptr<const SkeletonData> data;
    std::map<int, Track> tracks;
    Vector2 rootTravel{0};

    std::deque<std::function<void()>> notices;
    bool isDelivering = false;

    Signal<Entry> started;
    Signal<Entry> interrupted;
    Signal<Entry> ended;
    Signal<Entry> disposed;
    Signal<Entry, SkeletonEvent> eventFired;
};

} // namespace Engine
