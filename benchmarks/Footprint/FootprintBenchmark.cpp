// What the real game takes of the machine in a real window with software GL, beside a bare GL window of the same size.

#include "app/Play.h"
#include "content/Keys.h"
#include "engine/Async/Waits.h"
#include "engine/Base/Files.h"
#include "engine/Base/Log.h"
#include "engine/Device/Application.h"
#include "engine/Device/Screen.h"
#include "game/App/State/Game.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Window/VirtualDisplay.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

using namespace Engine;
using Ondrel::MirrowfenGame::Game;

namespace {

// Written by child processes and read by their parent through shared memory, so it holds plain
// numbers and no pointers. Zero means not measured.
struct Footprint {
    double bareWindowMegabytes = 0;
    double playingMegabytes = 0;
    double peakMegabytes = 0;
    double pausedCorePercent = 0;
};

// The kernel gives these fields in kB: "VmRSS: 204800 kB" becomes 200. The field must be in the
// file, and its colon belongs to the name; stod skips the blanks after it and stops at the unit.
double Megabytes(const std::string& field) {
    const std::string status = Files::Read("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

void ShowBareWindow(Footprint& footprint) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_CreateWindowAndRenderer(Screen{}.width, Screen{}.height, SDL_WINDOW_OPENGL, &window, &renderer) != 0)
        throw Error(SDL_GetError());
    for (int frame = 0; frame < 10; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    // Read after ten presented frames, so that memory taken by drawing counts too.
    footprint.bareWindowMegabytes = Megabytes("VmRSS:");
}

Task<> Visit(const char* scene, Seconds stay) {
    co_await Game::Instance().Navigation().GoTo(Ondrel::AssetReferenceScene(scene), 0.5s, true);
    co_await Delay(stay);
}

// The clock counts the processor time of all threads: 0.15 s used in a span of 5 s gives 3. The
// delay is unscaled because the game is paused meanwhile.
Task<double> CorePercentOver(Seconds span) {
    const std::clock_t before = std::clock();
    co_await Delay(span, {}, TimeMode::Unscaled);
    co_return 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / span.count();
}

Task<> PlayAndPause(Footprint* footprint) {
    co_await WaitUntil([] { return Scenes::Active().name == Content::Keys::Home; });
    for (const char* level : Content::Keys::Levels) {
        co_await Visit(Content::Keys::LevelsMap, 1s);
        co_await Visit(level, 8s);
        footprint->playingMegabytes = std::max(footprint->playingMegabytes, Megabytes("VmRSS:"));
    }
    // The kernel's own high-water mark also covers the scene changes between the readings above.
    footprint->peakMegabytes = Megabytes("VmHWM:");

    Game::Instance().RunningState().PauseGame();
    // Lets the work of pausing die down before the measurement.
    co_await Delay(2s, {}, TimeMode::Unscaled);
    footprint->pausedCorePercent = co_await CorePercentOver(5s);
    // Lets Play return and the child exit; the parent waits for that with no time limit.
    Application::Current().Quit();
}

void PlayTheGame(Footprint& footprint) {
    const Testing::TemporaryFolder data;
    std::string program = "grumkin-math", option = "--data-dir", folder = data.Path();
    std::array arguments{program.data(), option.data(), folder.data()};
    Log::SetPrinting(false);
    // Has to be started before Play, which returns only when the game has ended.
    PlayAndPause(&footprint).Forget();
    App::Play("grumkin-math", "production", arguments.size(), arguments.data());
}

// Separate processes keep the figures apart, as the game would otherwise be charged for the bare
// window's memory.
void InOwnProcess(void (*measure)(Footprint&), Footprint& footprint) {
    // The child gets 0 and goes on below. The parent waits here; a failed fork gives -1, which
    // also ends here and leaves the figures at zero.
    if (const pid_t child = fork(); child != 0) {
        waitpid(child, nullptr, 0);
        return;
    }
    measure(footprint);
    // The child must not return into the benchmark's loop, nor run the exit handlers it has copied
    // from the parent.
    std::_Exit(EXIT_SUCCESS);
}

/// The limits are 200 MB in play, 75 MB above the bare window, and 3% of a core on the pause panel.
void MemoryAndRest(benchmark::State& state) {
    // The display and the variable have to be there before the forks, as the children inherit the
    // environment.
    const Testing::VirtualDisplay display;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // Ordinary memory would be copied at the fork, and the children's figures lost to the parent.
    void* shared = mmap(nullptr, sizeof(Footprint), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Footprint& footprint = *new (shared) Footprint;
    for ([[maybe_unused]] const auto run : state) {
        InOwnProcess(ShowBareWindow, footprint);
        InOwnProcess(PlayTheGame, footprint);
    }
    // Each of these is the last figure its process writes, so a zero shows that the process ended
    // early.
    if (footprint.bareWindowMegabytes == 0 || footprint.pausedCorePercent == 0)
        state.SkipWithError("A window did not run to its end.");
    state.counters["playing_mb"] = footprint.playingMegabytes;
    state.counters["above_bare_window_mb"] = footprint.playingMegabytes - footprint.bareWindowMegabytes;
    state.counters["peak_mb"] = footprint.peakMegabytes;
    state.counters["paused_core_percent"] = footprint.pausedCorePercent;
}

BENCHMARK(MemoryAndRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
