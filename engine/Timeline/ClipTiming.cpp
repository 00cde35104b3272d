#include "engine/Timeline/ClipTiming.h"

#include "engine/Base/Approximately.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Rises from 0 to 1 as `elapsed` goes through `length`; without a length it is 1 from the start.
float Ramp(Seconds elapsed, Seconds length) {
    return length > 0s ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1;
}

/// A clip's end belongs to what follows it, unless nothing can follow. A clip without length covers its one moment.
bool Covers(const ClipTiming& clip, Seconds time, Seconds timelineEnd) {
    // Sums of different terms that are meant to be the same moment can be a rounding apart.
    const bool endsLast = Approximately(clip.End().count(), timelineEnd.count());
    return time == clip.start || (time > clip.start && (time < clip.End() || endsLast));
}

float EasedWeight(const ClipTiming& clip, Seconds time) {
    const Seconds local = clip.ToLocalTime(time);
    return Ramp(local, clip.easeIn) * Ramp(clip.duration - local, clip.easeOut);
}

/// The part of its weight that `clip` keeps beside another of the same track, at a time that both cover.
float CrossFadeShare(const ClipTiming& clip, const ClipTiming& other, Seconds time) {
    if (&clip == &other || !clip.blends || !other.blends)
        return 1;
    const Seconds overlapStart = std::max(clip.start, other.start);
    const float fadedIn = Ramp(time - overlapStart, std::min(clip.End(), other.End()) - overlapStart);
    const bool isLater = std::pair(clip.start, &clip) > std::pair(other.start, &other);
    return isLater ? fadedIn : 1 - fadedIn;
}

/// The clip that reaches into the gap at this time, if any does.
const ClipTiming* Extrapolated(std::span<const ClipTiming> clips, Seconds time) {
    const ClipTiming* previous = nullptr;
    const ClipTiming* next = nullptr;
    for (const ClipTiming& clip : clips) {
        if (clip.start <= time && (!previous || clip.End() >= previous->End()))
            previous = &clip;
        if (clip.start > time && (!next || clip.start < next->start))
            next = &clip;
    }
    if (previous && previous->after != Extrapolation::None)
        return previous;
    return next && next->before != Extrapolation::None ? next : nullptr;
}

} // namespace

Seconds ClipTiming::ToLocalTime(Seconds time) const {
    const Seconds local = time - start;
    const bool loops =
        (time < start && before == Extrapolation::Loop) || (time > End() && after == Extrapolation::Loop);
    if (loops && duration > 0s)
        return local - duration * std::floor(local / duration);
    // Rounding must not leave a clip just short of its end.
    return time >= End() ? duration : std::max<Seconds>(local, 0s);
}

float ClipTiming::ProgressAt(Seconds time) const {
    if (duration <= 0s)
        return time < start ? 0 : 1;
    return ToLocalTime(time) / duration;
}

std::vector<float> ClipWeights(std::span<const ClipTiming> clips, Seconds time, Seconds timelineEnd) {
    const auto coversNow = [=](const ClipTiming& clip) { return Covers(clip, time, timelineEnd); };
    const ClipTiming* extrapolated = std::ranges::none_of(clips, coversNow) ? Extrapolated(clips, time) : nullptr;
    std::vector<float> weights;
    for (const ClipTiming& clip : clips) {
        float weight = coversNow(clip) || &clip == extrapolated ? EasedWeight(clip, time) : 0;
        for (const ClipTiming& other : clips)
            if (coversNow(other))
                weight *= CrossFadeShare(clip, other, time);
        weights.push_back(weight);
    }
    return weights;
}

} // namespace Engine
