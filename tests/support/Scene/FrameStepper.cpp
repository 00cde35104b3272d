/*
 * Advances the frame loop by a fixed `frameTime` per frame and measures its waits in unscaled
 * time, so a changed time scale does not stretch them.
 */
#include "tests/support/Scene/FrameStepper.h"

#include <fmt/core.h>

namespace Testing {

using namespace Engine;

void FrameStepper::Step(int frames) const {
    for (int frame = 0; frame < frames; ++frame)
        FrameLoop::Step(frameTime);
}

void FrameStepper::Run(Seconds duration) const {
    const auto end = Time::Now(TimeMode::Unscaled) + duration;
    while (!Time::HasReached(end, TimeMode::Unscaled))
        Step();
}

void FrameStepper::RunUntil(const std::function<bool()>& condition, Seconds limit) const {
    const auto end = Time::Now(TimeMode::Unscaled) + limit;
    // The condition is tested before the limit, so one that already holds costs no frame.
    while (!condition()) {
        if (Time::HasReached(end, TimeMode::Unscaled))
            throw Error(fmt::format("What the test waits for did not happen within {} s.", limit.count()));
        Step();
    }
}

} // namespace Testing
