#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"

#include "engine/Async/Combinators.h"
#include "engine/Async/Waits.h"

namespace Vastrum::Infrastructure::Extensions {

Task<> TimelinePlayerExtensions::PlayAsync(Ref<TimelinePlayer> timeline, CancellationToken token) {
    if (timeline)
        timeline->Evaluate();
    co_await NextFrame(token);
    if (!timeline)
        co_return;
    timeline->Play();
    co_await NextEmission(timeline->Stopped(), token);
    // A player that is being destroyed stops before any destroy token is cancelled. That is no time to carry on.
    if (!timeline || !timeline->IsActiveAndEnabled())
        co_await NextFrame(token);
}

Task<> TimelinePlayerExtensions::PlaySequentiallyAsync(std::vector<Ref<TimelinePlayer>> timelines,
                                                       CancellationToken token) {
    for (const Ref<TimelinePlayer>& timeline : timelines) {
        if (token.IsCancelled())
            break;
        co_await PlayAsync(timeline, token);
    }
}

} // namespace Vastrum::Infrastructure::Extensions
