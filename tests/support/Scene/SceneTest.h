#pragma once

#include "engine/Async/Waits.h"
#include "engine/Scene/Template.h"
#include "tests/support/Base/LogRecorder.h"

#include <gmock/gmock.h>

namespace Testing {

/// Runs the real frame loop on a virtual clock. An error in the log that the test does not take fails it.
class SceneTest : public testing::Test {
public:
    ~SceneTest() override { Engine::Scenes::UnloadAll(); }

    /// Builds an object and lets it enter the active scene. Its components start with the next frame.
    static Engine::SceneObject& Spawn(Engine::Builder build, std::string name = "Object");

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
    LogRecorder log;
};

} // namespace Testing
