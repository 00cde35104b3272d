#pragma once

#include "engine/Scene/Template.h"
#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Scene/FrameStepper.h"

#include <gmock/gmock.h>

namespace Testing {

/// A test that steps through frames. An error in the log that the test does not take fails it.
class SceneTest : public testing::Test, public FrameStepper {
public:
    ~SceneTest() override { Engine::Scenes::UnloadAll(); }

    /// Builds an object and lets it enter the active scene. Its components start with the next frame.
    static Engine::SceneObject& Spawn(Engine::Builder build, std::string name = "Object");

    using FrameStepper::Run;

    LogRecorder log;
};

} // namespace Testing
