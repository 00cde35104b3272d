// Builds the whole project from nothing, as a newcomer's first build does: a fresh folder and no compiler cache.

#include "engine/Base/Errors.h"
#include "tests/support/Base/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

namespace {

/// The machine the limit is set for has 8 cores; GRUMKIN_BUILD_JOBS says how many a shared machine may use.
int Jobs() {
    const char* jobs = std::getenv("GRUMKIN_BUILD_JOBS");
    return jobs ? std::atoi(jobs) : 8;
}

/// The processor time of all the compilers and linkers that have ended so far, in minutes.
double ChildrenMinutes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return (seconds(usage.ru_utime) + seconds(usage.ru_stime)) / 60;
}

void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0)
        throw Engine::Error(fmt::format("This failed: {}", command));
}

/// The limit is 5 minutes on 8 cores.
void CleanBuild(benchmark::State& state) try {
    for ([[maybe_unused]] const auto build : state) {
        const Testing::TemporaryFolder folder;
        const std::string options = fmt::format("-S '{}' -B '{}'", GRUMKIN_SOURCE_DIR, folder.Path().string());
        const double minutesBefore = ChildrenMinutes();
        const auto start = std::chrono::steady_clock::now();
        Run(fmt::format("CCACHE_DISABLE=1 cmake --preset release {} --log-level=WARNING >/dev/null", options));
        Run(fmt::format("CCACHE_DISABLE=1 cmake --build '{}' --parallel {} >/dev/null", folder.Path().string(),
                        Jobs()));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["cpu_minutes"] = ChildrenMinutes() - minutesBefore;
    }
    state.counters["jobs"] = Jobs();
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(CleanBuild)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
