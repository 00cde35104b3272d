#pragma once

#include "core/Prelude.h"
#include "engine/Timeline/TimelinePlayer.h"

namespace Vastrum::Infrastructure::Extensions::TimelinePlayerExtensions {

/// Shows the timeline's first frame at once, plays it from the next frame on, and completes when it stops.
///
/// Cancelling ends the wait but not the timeline. A player that is missing or destroyed costs only the one frame.
Task<> PlayAsync(Ref<TimelinePlayer> timeline, CancellationToken token = {});

/// Plays them one after another. A token that is found cancelled between two of them ends it quietly.
Task<> PlaySequentiallyAsync(std::vector<Ref<TimelinePlayer>> timelines, CancellationToken token = {});

} // namespace Vastrum::Infrastructure::Extensions::TimelinePlayerExtensions
