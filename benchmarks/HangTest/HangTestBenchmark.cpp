#include "engine/Graphics/Frame.h"
#include "game/App/DevSettings/HangTest/ArithmeticProblemGenerationHangTest.h"
#include "tests/support/Game/GameDriver.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds FrameBudget{8};

/// Processor time, so that being kept waiting by other programs does not pass for a slow frame.
Milliseconds TimeSpent() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Updates and composes every frame of one run in the real scene, from the click to the finish line.
std::vector<Milliseconds> TimeOneRun(Testing::GameDriver& game) {
    const Engine::UI::Button& button = *game.Find<Ondrel::KeltorMath::ArithmeticProblemGenerationHangTest>().button;
    Engine::DrawList list;
    std::vector<Milliseconds> frames;
    const auto timeFrame = [&](const auto& runFrame) {
        const Milliseconds start = TimeSpent();
        runFrame();
        Engine::Frame::Compose(list);
        frames.push_back(TimeSpent() - start);
    };

    Engine::Frame::Compose(list);
    game.PressAt(Testing::PointOn(button).value());
    timeFrame([&] { game.Release(); });
    while (!button.IsInteractable())
        timeFrame([&] { game.Step(); });
    return frames;
}

/// The game starts only once in a process, so this cannot be repeated.
void HangTestFrames(benchmark::State& state) {
    Testing::GameDriver game;
    game.Configure(R"({"releaseType": "PreRelease"})");
    game.Boot();
    game.Tap("wrench");
    game.Tap("dev.hangTest.title");
    game.WaitForScene(Content::Keys::HangTest);

    std::vector<Milliseconds> frames;
    for ([[maybe_unused]] const auto run : state)
        std::ranges::copy(TimeOneRun(game), std::back_inserter(frames));

    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2].count();
    state.counters["slowest_ms"] = frames.back().count();
    if (frames.back() > FrameBudget)
        state.SetLabel("OVER BUDGET");
}

BENCHMARK(HangTestFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
