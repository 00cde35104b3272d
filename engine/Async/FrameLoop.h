#pragma once

#include "engine/Base/Clock.h"
#include "engine/Base/Subscription.h"

#include <cstdint>

namespace Engine {

/// The steps of one frame, in order. Drawing follows the last, and is the window's business.
enum class Phase {
    /// Scenes are built and swapped.
    Loading,
    /// Answers from the network and from worker threads arrive.
    Platform,
    Input,
    /// Runs once for every fixed step of game time that has passed, so in some frames not at all.
    FixedUpdate,
    Update,
    /// Frame waits, delays and timers end.
    Routines,
    /// Tweens, timelines and skeletons move.
    Animation,
    Physics,
    LateUpdate,
    /// Destroyed objects go.
    Cleanup,
    Layout,
};

/// The heartbeat of the game. It reads no clock: whoever drives it says how much time has passed.
namespace FrameLoop {

void Step(Seconds elapsed);

/// Calls back in that phase of every frame. An error in the callback is logged, and the frame goes on.
Subscription On(Phase phase, std::function<void()> callback);

} // namespace FrameLoop

/// Game time is scaled: it stands still while the game is paused. Unscaled time never does.
enum class TimeMode { Scaled, Unscaled };

namespace Time {

inline constexpr Seconds FixedDelta = 20ms;

/// However long a frame takes, game time moves on by no more than this: a hitch must not lose a level.
inline constexpr Seconds MaxDelta = 1.0s / 3;

/// What the rounding of many small deltas may leave missing at the end of a wait.
inline constexpr Seconds Tolerance = 10us;

/// How far time moved between the last frame and this one.
Seconds Delta(TimeMode mode = TimeMode::Scaled);

/// The sum of all deltas.
std::chrono::duration<double> Now(TimeMode mode = TimeMode::Scaled);

/// Whether `Now` has come to this moment, within the `Tolerance`.
bool HasReached(std::chrono::duration<double> moment, TimeMode mode = TimeMode::Scaled);

std::int64_t FrameCount();

float Scale();

/// Takes effect with the next frame.
void SetScale(float scale);

} // namespace Time
} // namespace Engine
