#include "engine/Graphics/Frame.h"
#include "engine/UI/Label.h"
#include "game/Scenes/LoadingProgress/LoadingScreen.h"
#include "tests/support/Game/Pupil.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <ctime>

namespace {

using namespace Engine;
using Testing::GameDriver;
using Testing::Pupil;
using Microseconds = std::chrono::duration<double, std::micro>;

constexpr const char* PlayedSection = "Addition100.Practice";
constexpr int NumberOfLevels = 60;
constexpr int WarmUpLevels = 5;
/// By then the log viewer's record of the latest lines is full, so that growth after it would be a leak.
constexpr int LateLevel = 55;
constexpr int LevelsPerLoss = 10;
constexpr Seconds ThinkingTime = 1s;

/// Times every frame of play, from its first phase until its picture is composed, in the main thread's processor time.
class FrameMeter {
public:
    /// Make it before the game boots, so that it is the first to hear of a frame.
    FrameMeter() : beginning(FrameLoop::On(Phase::Loading, [this] { start = Now(); })) { times.reserve(MostFrames); }

    /// Call this after the game has booted, so that it is the last.
    void Begin() {
        ending = FrameLoop::On(Phase::Layout, [this] { EndFrame(); });
    }

    void Report(benchmark::State& state) {
        std::ranges::sort(times);
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["median_us"] = times[times.size() / 2].count();
        state.counters["p99_us"] = times[times.size() * 99 / 100].count();
        state.counters["worst_us"] = times.back().count();
    }

private:
    /// Room is made beforehand, so that the meter's own growth does not count as the game's.
    static constexpr std::size_t MostFrames = 500'000;

    static Microseconds Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    static bool IsPlaying() {
        return std::ranges::count(Content::Keys::Levels, GameDriver::SceneName()) > 0 &&
               !FirstActiveComponent<Vastrum::Zephrane::Scenes::LoadingProgress::LoadingScreen>();
    }

    void EndFrame() {
        Frame::Compose(picture);
        const Microseconds time = Now() - start;
        if (IsPlaying())
            times.push_back(time);
    }

    Subscription beginning;
    Subscription ending;
    Microseconds start{0};
    std::vector<Microseconds> times;
    DrawList picture;
};

struct Memory {
    double objects = static_cast<double>(Object::CountInMemory());
    double heap = static_cast<double>(mallinfo2().uordblks);
};

/// On the home screen, which unlike the map is the same however far the player has come.
Memory MeasureAtHome(GameDriver& game) {
    game.Tap("back");
    game.WaitForScene(Content::Keys::Home);
    game.Run(3s);
    const Memory memory;
    game.GoToMap(PlayedSection);
    return memory;
}

std::string GrumkinsLeft() {
    return Testing::FindVisible("GrumkinsLeft")->Get<UI::Label>().Text();
}

/// Gives the most frames that a right answer took to show, counting the one that dispatched its tap.
int WinLevel(GameDriver& game) {
    const Pupil pupil(game);
    int slowestTap = 0;
    pupil.AnswerWrongly();
    game.Run(3s);
    while (GrumkinsLeft() != "0") {
        pupil.WaitForProblem();
        game.Run(ThinkingTime);
        const std::string before = GrumkinsLeft();
        pupil.AnswerRightly();
        const std::int64_t tapped = Time::FrameCount();
        game.RunUntil([&] { return GrumkinsLeft() != before; });
        slowestTap = std::max(slowestTap, 1 + static_cast<int>(Time::FrameCount() - tapped));
    }
    return slowestTap;
}

/// From the map to the map, with a mistake on the way and now and then a loss.
int PlayLevel(GameDriver& game, int level) {
    game.Tap(fmt::format("Level_{}", level));
    if (level % LevelsPerLoss == 1) {
        Pupil(game).Lose();
        game.Tap("level.again");
        game.RunUntil([] { return !Pupil::HasLost(); });
    }
    const int slowestTap = WinLevel(game);
    game.Tap("level.next");
    game.WaitForScene(Content::Keys::LevelsMap);
    game.Run(3s);
    if (GameDriver::Sees("rating.later"))
        game.Tap("rating.later");
    return slowestTap;
}

/// The budgets: a frame takes 500 microseconds at the 99th percentile and 8,000 at worst, a tap shows in one frame,
/// and memory grows by 2% at most between the fifth level and the last.
void PlayAWholeSection(benchmark::State& state) try {
    GameDriver game;
    FrameMeter meter;
    game.Boot();
    game.GoToMap(PlayedSection);
    meter.Begin();

    Memory warm;
    Memory late;
    int slowestTap = 0;
    for ([[maybe_unused]] const auto once : state)
        for (int level = 1; level <= NumberOfLevels; ++level) {
            slowestTap = std::max(slowestTap, PlayLevel(game, level));
            if (level == WarmUpLevels)
                warm = MeasureAtHome(game);
            if (level == LateLevel)
                late = MeasureAtHome(game);
        }

    const Memory last = MeasureAtHome(game);
    meter.Report(state);
    state.counters["tap_frames"] = slowestTap;
    state.counters["objects_growth_%"] = 100 * (last.objects / warm.objects - 1);
    state.counters["heap_growth_%"] = 100 * (last.heap / warm.heap - 1);
    state.counters["late_heap_growth_%"] = 100 * (last.heap / late.heap - 1);
    state.counters["heap_kB"] = last.heap / 1000;
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

// The game starts only once in a process.
BENCHMARK(PlayAWholeSection)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

/// The allocator keeps a cache of freed blocks for each thread, which `mallinfo2` counts as in use: up to some hundred
/// kilobytes that come and go with the order of frees, and would hide what the game itself holds. So the benchmark
/// runs without it, which also makes each allocation a little slower than in the game.
int main(int argumentCount, char** arguments) {
    constexpr const char* NoThreadCache = "glibc.malloc.tcache_count=0";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables == nullptr || std::string_view(tunables) != NoThreadCache) {
        setenv("GLIBC_TUNABLES", NoThreadCache, 1);
        execv("/proc/self/exe", arguments);
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argumentCount, arguments);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
