#pragma once

#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Game/GameDriver.h"

#include <gmock/gmock.h>

namespace Testing {

/// A test of the running game. An error in the log that the test does not take fails it.
///
/// Each needs a process of its own, which ctest gives it. Set GRUMKIN_TEST_LOG to have the log printed.
class GameTest : public testing::Test, public GameDriver {
public:
    /// Unloads the scenes while the log is still recorded.
    ~GameTest() override { Engine::Scenes::UnloadAll(); }

    using GameDriver::Run;

    /// Has an earlier run of the game on the same data folder, before this one is launched. `play` boots and plays it
    /// in another process, where expectations count as usual. Unless it calls `Quit`, that run ends as if killed.
    void PlayEarlierRun(const std::function<void()>& play);

    LogRecorder log;
};

} // namespace Testing
