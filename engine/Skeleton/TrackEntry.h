#pragma once

#include "engine/Base/Signal.h"
#include "engine/Skeleton/SkeletonClip.h"

#include <memory>

namespace Engine {

/// One playing of an animation on a track. It may be kept after the track has let go of it.
class TrackEntry {
public:
    TrackEntry(int trackIndex, std::shared_ptr<const SkeletonClip> clip, bool loop, float mixDuration);

    int TrackIndex() const { return trackIndex; }
    const SkeletonClip& Clip() const { return *clip; }
    bool Loops() const { return loop; }

    /// Seconds of the animation played so far. It goes on beyond the end, and over every cycle of a loop.
    double trackTime = 0;

    float timeScale = 1;

    /// Seconds since it began to blend in.
    float mixTime = 0;

    /// The animation has reached its end; a loop does so once a cycle. One that was replaced no longer does.
    const Signal<>& Completed() const { return completed; }

    /// It was replaced, and no longer shows.
    const Signal<>& Ended() const { return ended; }

private:
    friend class AnimationState;

    /// The stretch of track time that one update passed over.
    struct Span {
        double from;
        double to;
    };

    Span Advance(double seconds);
    double CycleAt(double time) const;
    double CycleEnd(double cycle) const { return (cycle + 1) * clip->duration; }
    float ClipTime(double time) const;
    float MixWeight() const { return mixTime < mixDuration ? mixTime / mixDuration : 1; }
    Vector2 Travel(BoneIndex bone, Span span) const;
    void Apply(SkeletonPose& pose);

    int trackIndex;
    std::shared_ptr<const SkeletonClip> clip;
    bool loop;
    float mixDuration;

    /// The track time of the last update, up to which its events have been told.
    std::optional<double> reachedTime;

    /// The entry that it is blending away, and room for that one's pose.
    std::shared_ptr<TrackEntry> earlier;
    SkeletonPose earlierPose;

    Signal<> completed;
    Signal<> ended;
};

} // namespace Engine
