/*
 * Plays an earlier run in a child process, saving this process's store beforehand and reopening it
 * afterwards, so that the test goes on from what the child stored.
 */
#include "tests/support/Game/GameTest.h"

#include "engine/Storage/KeyValueStore.h"
#include "tests/support/Game/ChildProcess.h"

namespace Testing {

void GameTest::PlayEarlierRun(const std::function<void()>& play) {
    Engine::KeyValueStore::Current().Save();
    const bool wentWell = RunInChildProcess([&] {
        play();
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        return !HasFailure();
    });
    if (!wentWell)
        throw Engine::Error("The earlier run failed.");
    device.ReopenStore();
    ForgetEvents();
}

} // namespace Testing
