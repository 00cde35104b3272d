// Times the real game in a real window with software GL. Each run is a fresh process, in which this program plays.

#include "app/Play.h"
#include "content/Keys.h"
#include "engine/Async/Combinators.h"
#include "engine/Async/Waits.h"
#include "engine/Device/Application.h"
#include "game/App/State/Game.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Window/VirtualDisplay.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

using namespace Engine;

namespace {

/// Tells a process to be the game, and which scene to time.
constexpr const char* SceneVariable = "GRUMKIN_BENCHMARK_SCENE";
constexpr int Runs = 5;

/// In seconds, on a clock that all processes share.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Gives the moment at which the scene was activated.
Task<double> Arrival(std::string scene) {
    do
        co_await NextEmission(Scenes::Loaded());
    while (Scenes::Active().name != scene);
    co_return Now();
}

/// Prints when frames began, when the loading screen came and went, and when the scene had first been shown.
Task<> TimeScene(std::string scene) {
    co_await NextFrame();
    const double firstFrame = Now();
    if (scene != Content::Keys::Home) {
        co_await Arrival(Content::Keys::Home);
        co_await Delay(500ms);
        Ondrel::MirrowfenGame::Game::Instance()
            .Navigation()
            .GoTo(Ondrel::AssetReferenceScene(scene), 0s, true)
            .Forget();
    }
    const double loading = co_await Arrival(Vastrum::PracticeMode::GameOver::NavigationService::ProgressSceneKey);
    const double activated = co_await Arrival(scene);
    co_await NextFrame();
    fmt::print("{} {} {} {}\n", firstFrame, loading, activated, Now());
    Application::Current().Quit();
}

struct Timing {
    double fromProcessStart;

    /// Linking the libraries, and opening the window and the sound card.
    double beforeFirstFrame;
    double onLoadingScreen;
};

Timing PlayUntil(const char* scene) {
    const Testing::TemporaryFolder data;
    const std::string command =
        fmt::format("{}={} LIBGL_ALWAYS_SOFTWARE=1 exec timeout 60 '{}' --data-dir '{}' 2>/dev/null", SceneVariable,
                    scene, std::filesystem::read_symlink("/proc/self/exe").string(), data.Path().string());
    const double start = Now();
    const std::unique_ptr<FILE, int (*)(FILE*)> game(popen(command.c_str(), "r"), pclose);
    double firstFrame = 0;
    double loading = 0;
    double activated = 0;
    double shown = 0;
    if (!game || std::fscanf(game.get(), "%lf %lf %lf %lf", &firstFrame, &loading, &activated, &shown) != 4)
        throw Error(fmt::format("The game did not reach the scene '{}'.", scene));
    return {shown - start, firstFrame - start, activated - loading};
}

/// The limit is 1.2 s, of which the loading screen takes at least 0.5 s.
void ProcessStartToHome(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        const Timing timing = PlayUntil(Content::Keys::Home);
        state.SetIterationTime(timing.fromProcessStart);
        state.counters["before_first_frame_s"] += timing.beforeFirstFrame / Runs;
        state.counters["loading_screen_s"] += timing.onLoadingScreen / Runs;
    }
}

/// With none of its pictures rasterised yet, a scene should load within the loading screen's 0.5 s.
void FirstLoad(benchmark::State& state, const char* scene) {
    for ([[maybe_unused]] const auto run : state)
        state.SetIterationTime(PlayUntil(scene).onLoadingScreen);
}

void TimeByHand(benchmark::internal::Benchmark* entry) {
    entry->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
}

void RegisterFirstLoad(const char* scene) {
    TimeByHand(benchmark::RegisterBenchmark(fmt::format("FirstLoad/{}", scene).c_str(), FirstLoad, scene));
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (const char* scene = std::getenv(SceneVariable)) {
        TimeScene(scene).Forget();
        return App::Play("grumkin-math", "production", argumentCount, arguments);
    }
    const Testing::VirtualDisplay display;
    TimeByHand(benchmark::RegisterBenchmark("ProcessStartToHome", ProcessStartToHome));
    RegisterFirstLoad(Content::Keys::LevelsMap);
    RegisterFirstLoad(Content::Keys::ParentsSection);
    RegisterFirstLoad(Content::Keys::BetaClub);
    std::ranges::for_each(Content::Keys::Levels, RegisterFirstLoad);
    benchmark::Initialize(&argumentCount, arguments);
    benchmark::RunSpecifiedBenchmarks();
}
