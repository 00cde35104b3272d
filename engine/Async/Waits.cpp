/*
 * Ends waits from one list of timers, checked once a frame in the `Routines` phase. `Delay` adds a
 * timer, `NextFrame` is a delay of zero, and `WaitUntil` repeats `NextFrame`.
 */
#include "engine/Async/Waits.h"

#include "engine/Async/CompletionSource.h"
#include "engine/Base/ProcessWide.h"

namespace Engine {
namespace {

struct Timer {
    // A zero delay begun in frame 7 has reached its time at once, but the frame check holds it
    // until frame 8. A cancelled timer counts as over, so that it leaves the list.
    bool IsOver() const { return !source.IsPending() || (Time::FrameCount() > frame && Time::HasReached(end, mode)); }

    CompletionSource<> source;
    std::int64_t frame;
    std::chrono::duration<double> end;
    TimeMode mode;
};

struct Timers {
    void Fire() {
        // The routines that go on start new timers, so the list is settled before any of them runs.
        std::vector<CompletionSource<>> over;
        for (const Timer& timer : running)
            if (timer.IsOver())
                over.push_back(timer.source);
        // The copies in `over` keep these sources alive; without them, erasing the timers could
        // abandon the tasks before they get their result.
        std::erase_if(running, std::mem_fn(&Timer::IsOver));
        for (const CompletionSource<>& source : over)
            source.TrySetResult();
    }

    std::vector<Timer> running;
    Subscription ticking = FrameLoop::On(Phase::Routines, [this] { Fire(); });
};

} // namespace

Task<> NextFrame(const CancellationToken& token) {
    return Delay(0s, token);
}

Task<> Delay(Seconds duration, const CancellationToken& token, TimeMode mode) {
    const CompletionSource<> source(token);
    ProcessWide<Timers>().running.push_back({source, Time::FrameCount(), Time::Now(mode) + duration, mode});
    return source.GetTask();
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // A token that is already cancelled ends the wait even if the condition holds.
    token.ThrowIfCancelled();
    while (!condition())
        co_await NextFrame(token);
}

} // namespace Engine
