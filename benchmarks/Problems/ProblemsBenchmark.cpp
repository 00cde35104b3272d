#include "engine/Base/Random.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/LevelTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace Ondrel::KeltorMath::Problems {
namespace {

void ForEachLevel(auto action) {
    for (const Curriculum::Entry& section : Curriculum::Sections())
        for (int level = 1; level <= NumberOfLevels; ++level)
            action(*section.config->CreateProblemGeneratorFor({section.sectionId, level}));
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

/// The budget is 1 millisecond. Every iteration draws the very same problems and each problem keeps its best time, so
/// that an interruption does not pass for a slow problem.
void SlowestProblem(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector best(Curriculum::Sections().size() * NumberOfLevels * state.range(), Clock::duration::max());
    for ([[maybe_unused]] auto iteration : state) {
        Engine::Random::Seed(1);
        auto time = best.begin();
        ForEachLevel([&](ProblemGenerator& generator) {
            for (int done = 0; done < state.range(); ++done, ++time) {
                const Clock::time_point start = Clock::now();
                benchmark::DoNotOptimize(generator.GenerateNewProblem());
                *time = std::min(*time, Clock::now() - start);
            }
        });
    }
    state.counters["slowest_us"] = std::chrono::duration<double, std::micro>(std::ranges::max(best)).count();
}
BENCHMARK(SlowestProblem)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ondrel::KeltorMath::Problems
