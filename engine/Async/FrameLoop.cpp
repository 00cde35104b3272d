/*
 * Moves the clocks on by the elapsed time it is given, then emits one signal for each phase in the
 * order of the enum. The clocks share one process-wide state, which the `Time` functions read, so
 * callbacks in different phases of a step see the same delta. The fixed clock follows the scaled
 * one in equal steps of its own.
 */
#include "engine/Async/FrameLoop.h"

#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"

#include <array>

namespace Engine {
namespace {

// `Layout` has to stay the last phase, or those after it would have no signal.
constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::Layout) + 1;

struct TimeLine {
    void Advance(Seconds by) {
        delta = by;
        now += by;
    }

    Seconds delta{};
    std::chrono::duration<double> now{};
};

struct LoopState {
    const TimeLine& Of(TimeMode mode) const { return mode == TimeMode::Scaled ? scaled : unscaled; }

    std::array<Signal<>, PhaseCount> phases;
    TimeLine scaled;
    TimeLine unscaled;
    TimeLine fixed;
    float scale = 1;
    std::int64_t frameCount = 0;
};

LoopState& Loop() {
    return ProcessWide<LoopState>();
}

void RunFixedSteps(Signal<>& phase) {
    // With the fixed clock at 0 and game time at 50 ms, this steps to 20 and 40 ms; the other 10
    // ms count towards a later frame.
    while (Time::HasReached(Loop().fixed.now + Time::FixedDelta)) {
        Loop().fixed.Advance(Time::FixedDelta);
        phase.Emit();
    }
}

} // namespace

void FrameLoop::Step(Seconds elapsed) {
    LoopState& loop = Loop();
    ++loop.frameCount;
    loop.unscaled.Advance(elapsed);
    // The cap comes before the scale: a frame of 1 s at a scale of 0.5 moves game time by 1/6 s,
    // while unscaled time moves by the full second.
    loop.scaled.Advance(std::min(elapsed, Time::MaxDelta) * loop.scale);
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        if (static_cast<Phase>(phase) == Phase::FixedUpdate)
            RunFixedSteps(loop.phases[phase]);
        else
            loop.phases[phase].Emit();
    }
}

Subscription FrameLoop::On(Phase phase, std::function<void()> callback) {
    const Signal<>& signal = Loop().phases[static_cast<std::size_t>(phase)];
    return signal.Subscribe([callback = std::move(callback)] { Log::Guarded(callback); });
}

Seconds Time::Delta(TimeMode mode) {
    return Loop().Of(mode).delta;
}

std::chrono::duration<double> Time::Now(TimeMode mode) {
    return Loop().Of(mode).now;
}

bool Time::HasReached(std::chrono::duration<double> moment, TimeMode mode) {
    // A moment at 1 s counts as reached from about 0.99999 s on.
    return Now(mode) + Tolerance >= moment;
}

std::int64_t Time::FrameCount() {
    return Loop().frameCount;
}

float Time::Scale() {
    return Loop().scale;
}

void Time::SetScale(float scale) {
    Loop().scale = scale;
}

} // namespace Engine
