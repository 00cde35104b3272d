#include "tests/support/Game/ChildProcess.h"

#include "engine/Base/Errors.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

namespace {

[[noreturn]] void WorkAndExit(const std::function<bool()>& work) {
    bool hasSucceeded = false;
    try {
        hasSucceeded = work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", Engine::Describe(error));
    }
    std::fflush(nullptr);
    // The parent's objects, such as its temporary folder, are not the child's to clear away.
    _exit(hasSucceeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

bool RunInChildProcess(const std::function<bool()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        WorkAndExit(work);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

} // namespace Testing
