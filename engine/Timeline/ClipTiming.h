#pragma once

#include "engine/Base/Clock.h"

#include <span>
#include <vector>

namespace Engine {

/// What a clip does in the gap beside it.
enum class Extrapolation { None, Hold, Loop };

/// Where a clip lies on its track, and how it comes and goes.
struct ClipTiming {
    Seconds start{0};
    Seconds duration{0};

    /// How long its weight takes to rise from 0 at its start, and to fall to 0 at its end.
    Seconds easeIn{0};
    Seconds easeOut{0};

    /// A gap between two clips belongs to the earlier one, if that wants it.
    Extrapolation before = Extrapolation::None;
    Extrapolation after = Extrapolation::None;

    /// Two clips that both blend cross-fade where they overlap. Others each keep their own weight there.
    bool blends = false;

    Seconds End() const { return start + duration; }

    /// The time into the clip at this time of the timeline.
    Seconds ToLocalTime(Seconds time) const;

    /// The same in parts of its duration: exactly 1 at its end.
    float ProgressAt(Seconds time) const;
};

/// How much each clip of a track counts, from 0 to 1, at this time of a timeline that ends at `timelineEnd`.
std::vector<float> ClipWeights(std::span<const ClipTiming> clips, Seconds time, Seconds timelineEnd);

} // namespace Engine
