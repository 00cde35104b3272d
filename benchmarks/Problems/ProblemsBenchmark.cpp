#include "engine/Base/Random.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/LevelTable.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace Ondrel::KeltorMath::Problems {
namespace {

void ForEachLevel(auto action) {
    for (const Curriculum::Entry& section : Curriculum::Sections())
        for (int level = 1; level <= NumberOfLevels; ++level)
            action(*section.config->CreateProblemGeneratorFor({section.sectionId, level}));
}

/// The processor's time, so that a busy machine does not pass for a slow problem.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The budget is 5 microseconds, with the building of the generators counted in. The argument is the length of a run:
/// in a long one every problem has been seen before, and is drawn four times.
void AverageProblem(benchmark::State& state) {
    Engine::Random::Seed(1);
    double problems = 0;
    for ([[maybe_unused]] auto iteration : state)
        ForEachLevel([&](ProblemGenerator& generator) {
            for (int done = 0; done < state.range(); ++done, ++problems)
                benchmark::DoNotOptimize(generator.GenerateNewProblem());
        });
    state.counters["per_problem"] = {problems, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK(AverageProblem)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The budget is 1 millisecond.
void SlowestProblem(benchmark::State& state) {
    Engine::Random::Seed(1);
    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state)
        ForEachLevel([&](ProblemGenerator& generator) {
            for (int done = 0; done < state.range(); ++done) {
                const double start = ThreadSeconds();
                benchmark::DoNotOptimize(generator.GenerateNewProblem());
                slowest = std::max(slowest, ThreadSeconds() - start);
            }
        });
    state.counters["slowest_us"] = slowest * 1e6;
}
BENCHMARK(SlowestProblem)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ondrel::KeltorMath::Problems
