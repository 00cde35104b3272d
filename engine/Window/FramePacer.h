#pragma once

#include "engine/Base/Clock.h"

namespace Engine {

/// Says when frames are due. It does not rely on vertical sync, which many drivers ignore and a skipped frame never
/// meets.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    explicit FramePacer(Moment now) : frameStart(now), due(now) {}

    /// Gives the time since the last frame began.
    Seconds BeginFrame(Moment now) { return now - std::exchange(frameStart, now); }

    /// Frames keep to a steady beat though a sleep ends a little late, but time lost in a hitch is not made up for.
    Moment NextFrameTime(int framesPerSecond) {
        const auto period = Moment::duration(1s) / framesPerSecond;
        const bool keepsBeat = frameStart - due < period / 2;
        due = (keepsBeat ? due : frameStart) + period;
        return due;
    }

private:
    Moment frameStart;
    Moment due;
};

} // namespace Engine
