/*
 * Measures what a frame of the level from BuildCrowdedLevel costs, first for updating and
 * composing alone, then with a snapshot of the picture as well. Both benchmarks begin with
 * EnterLevel, which unloads earlier scenes, loads the level and runs it warm. They then pass the
 * same DrawList through RunFrame in each iteration, so later frames compose into a list that has
 * been filled before.
 */
#include "benchmarks/Frame/CrowdedLevel.h"
#include "engine/Async/FrameLoop.h"
#include "engine/Graphics/Frame.h"
#include "engine/Graphics/Snapshot.h"
#include "engine/Scene/Scenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace Engine;
using Microseconds = std::chrono::duration<double, std::micro>;

// At 60 steps a second this is 1.5 seconds of game time, spent before any timing.
constexpr int WarmUpFrames = 90;

void RunFrame(DrawList& list) {
    FrameLoop::Step(1.0s / 60);
    Frame::Compose(list);
}

DrawList EnterLevel() {
    Scenes::UnloadAll();
    Scenes::Load("Level", BuildCrowdedLevel).Forget();
    DrawList list;
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        RunFrame(list);
    return list;
}

/// The budget is 500 microseconds at the 99th percentile, and 40 draw calls.
void UpdateAndComposeACrowdedLevel(benchmark::State& state) {
    DrawList list = EnterLevel();
    std::vector<Microseconds> times;
    for ([[maybe_unused]] const auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        RunFrame(list);
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(times);
    // The times must be sorted first. With 20,000 of them the index is 19,800, which leaves 199
    // slower frames above it.
    state.counters["p99_us"] = times[times.size() * 99 / 100].count();
    state.counters["quads"] = static_cast<double>(list.Quads().size());
    state.counters["draw_calls"] = Snapshot::Of(list).DrawCallCount();
}

/// With whatever OpenGL there is, and with reading the pixels back.
void DrawACrowdedLevel(benchmark::State& state) {
    DrawList list = EnterLevel();
    Snapshot::Of(list);
    for ([[maybe_unused]] const auto frame : state) {
        RunFrame(list);
        benchmark::DoNotOptimize(Snapshot::Of(list));
    }
}

BENCHMARK(UpdateAndComposeACrowdedLevel)->Unit(benchmark::kMicrosecond)->Iterations(20'000);
BENCHMARK(DrawACrowdedLevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
