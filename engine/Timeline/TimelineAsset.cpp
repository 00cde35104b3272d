/*
 * Gives new clips their default timing and gathers those of all tracks, from which the timeline's
 * length follows. Nothing is cached, so each call reads the clips as they stand.
 */
#include "engine/Timeline/TimelineAsset.h"

#include <algorithm>

namespace Engine {

// The capabilities are bits: 18 is 16 + 2, so it gives both Hold and blending.
ClipTiming DefaultTiming(ClipCaps capabilities, Seconds start, Seconds duration) {
    const auto has = [=](ClipCaps one) { return (static_cast<int>(capabilities) & static_cast<int>(one)) != 0; };
    const Extrapolation gaps = has(ClipCaps::Extrapolation) ? Extrapolation::Hold : Extrapolation::None;
    return {.start = start, .duration = duration, .before = gaps, .after = gaps, .blends = has(ClipCaps::Blending)};
}

std::vector<ClipTiming> TimelineAsset::Timings() const {
    std::vector<ClipTiming> all;
    for (const auto& track : tracks)
        std::ranges::copy(track->Timings(), std::back_inserter(all));
    return all;
}

Seconds TimelineAsset::Duration() const {
    Seconds end{0};
    for (const ClipTiming& clip : Timings())
        end = std::max(end, clip.End());
    return end;
}

} // namespace Engine
