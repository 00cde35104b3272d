/*
 * Builds a timed stream on a callback of the frame loop.
 */
#include "engine/Reactive/Operators.h"

#include "engine/Async/FrameLoop.h"

namespace Engine {

Observable<Unit> Interval(Seconds period) {
    return Observable<Unit>([period](const Observer<Unit>& observer) {
        return FrameLoop::On(Phase::Routines, [period, observer, next = Time::Now() + period]() mutable {
            if (!Time::HasReached(next))
                return;
            // Counts from the due time, so delays don't add up: with period 1, a tick at 1.3
            // leaves the next due at 2.
            next += period;
            observer.onNext({});
        });
    });
}

} // namespace Engine
