/*
 * Moves one playing of a clip forward in time and turns that time into a pose. Track time runs on
 * without wrapping, and is reduced to a time within the clip only when keys are sampled.
 */
#include "engine/Skeleton/TrackEntry.h"

#include <cmath>

namespace Engine {

TrackEntry::TrackEntry(int trackIndex, std::shared_ptr<const SkeletonClip> clip, bool loop, float mixDuration)
    : trackIndex(trackIndex), clip(std::move(clip)), loop(loop), mixDuration(mixDuration) {}

TrackEntry::Span TrackEntry::Advance(double seconds) {
    const double before = trackTime;
    trackTime += seconds * timeScale;
    // Blending goes by the seconds passed in, whatever the time scale.
    mixTime += static_cast<float>(seconds);

    // The track time may have been written since the last update. What it skipped counts as played, and only a real
    // step back plays anything again.
    const bool goesOn = reachedTime && *reachedTime <= trackTime;
    const Span span{goesOn ? *reachedTime : before, trackTime};
    reachedTime = trackTime;
    return span;
}

double TrackEntry::CycleAt(double time) const {
    return loop && clip->duration > 0 ? std::floor(time / clip->duration) : 0;
}

float TrackEntry::ClipTime(double time) const {
    // In a 2-second loop, time 5 lies in cycle 2 and gives 1; without looping it is held at 2.
    return static_cast<float>(std::clamp<double>(time - CycleAt(time) * clip->duration, 0, clip->duration));
}

Vector2 TrackEntry::Travel(BoneIndex bone, Span span) const {
    const auto cycles = static_cast<float>(CycleAt(span.to) - CycleAt(span.from));
    const Vector2 within =
        clip->TranslationOf(bone, ClipTime(span.to)) - clip->TranslationOf(bone, ClipTime(span.from));
    // From 1.5 to 2.5 in a 2-second loop, the difference within the clip runs backwards, and one
    // whole stride makes up for it.
    return cycles == 0 ? within : within + clip->StrideOf(bone) * cycles;
}

void TrackEntry::Apply(SkeletonPose& pose) {
    if (earlier) {
        // Both entries start from the same pose, so what neither has keys for comes out of the
        // blend unchanged.
        earlierPose = pose;
        earlier->Apply(earlierPose);
    }
    clip->Apply(ClipTime(trackTime), pose);
    if (earlier)
        pose.BlendFrom(earlierPose, MixWeight());
}

} // namespace Engine
