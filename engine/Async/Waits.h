#pragma once

#include "engine/Async/FrameLoop.h"
#include "engine/Async/Task.h"

// These end in the `Routines` phase of a later frame, in the order in which they began, or at once on cancellation.
namespace Engine {

/// Waits one frame, also while game time stands still.
Task<> NextFrame(const CancellationToken& token = {});

Task<> Delay(Seconds duration, const CancellationToken& token = {}, TimeMode mode = TimeMode::Scaled);

/// Asks once a frame. It does not wait at all if the condition holds already.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

} // namespace Engine
