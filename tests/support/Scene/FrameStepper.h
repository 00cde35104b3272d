#pragma once

#include "engine/Async/Waits.h"

namespace Testing {

/// Runs the real frame loop on a virtual clock.
class FrameStepper {
public:
    void Step(int frames = 1) const;

    /// Steps until this much unscaled time has passed.
    void Run(Engine::Seconds duration) const;

    /// Steps until the condition holds. Raises an error, which ends the test, if it does not within the limit.
    void RunUntil(const std::function<bool()>& condition, Engine::Seconds limit = std::chrono::minutes(1)) const;

    /// Steps until the task has completed, and gives its result or raises its error.
    template <class T>
    T Await(const Engine::Task<T>& task) const {
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    Engine::Seconds frameTime{1.0f / 60};
};

} // namespace Testing
