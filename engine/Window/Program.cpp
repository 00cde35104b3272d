/*
 * Carries the game from the command line to its exit status. Run parses the arguments, and Follow
 * prints what was asked for or calls Play, which sets up the data folder, window, link opener and
 * sound, starts the game and stays in RunFrames until a quit is requested. Standard exceptions
 * that escape on the way are printed by Run and turned into a status.
 */
#include "engine/Window/Program.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Audio/AudioOutput.h"
#include "engine/Base/Log.h"
#include "engine/Base/ScopeExit.h"
#include "engine/Device/Application.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Device/Device.h"
#include "engine/Device/Screen.h"
#include "engine/Graphics/Preparation.h"
#include "engine/Scene/Scenes.h"
#include "engine/Window/DesktopOpener.h"
#include "engine/Window/FramePacer.h"
#include "engine/Window/Window.h"

#include <thread>

namespace Engine {
namespace {

constexpr int UsageErrorStatus = 2;

/// A minimised game only looks out for events, this many times a second.
constexpr int PausedRate = 10;

/// Once nothing has moved for a while, a slower beat saves the battery and nobody can tell.
constexpr int StillRate = 30;
// At 60 frames a second this is half a second.
constexpr int FramesUntilStill = 30;

// Without a wish above zero, the screen's refresh rate is the target. The slower rates are only
// upper limits: a wish for 20 stays at 20 when nothing moves.
int FrameRate(const Window& window, int stillFrames) {
    const int wish = Application::Current().targetFrameRate.value_or(0);
    const int target = wish > 0 ? wish : Screen::Current().refreshRate;
    if (window.IsMinimised())
        return std::min(target, PausedRate);
    return stillFrames < FramesUntilStill ? target : std::min(target, StillRate);
}

void RunFrames(Window& window) {
    using Steady = std::chrono::steady_clock;
    FramePacer pacer(Steady::now());
    int stillFrames = 0;
    while (!Application::Current().IsQuitRequested()) {
        const Seconds elapsed = pacer.BeginFrame(Steady::now());
        // Events come before the step, so that a frame sees the input that arrived before it.
        window.HandleEvents();
        if (!window.IsMinimised()) {
            FrameLoop::Step(elapsed);
            // One frame that is drawn resets the count and brings back the full rate at once.
            stillFrames = window.Show() ? 0 : std::min(stillFrames + 1, FramesUntilStill);
        }
        std::this_thread::sleep_until(pacer.NextFrameTime(FrameRate(window, stillFrames)));
    }
}

void Play(const Program& program, const LaunchOptions& options) {
    const Subscription thrift = GiveMemoryBackAfterEachLoad();
    const bool isUsualFolder = options.dataFolder.empty();
    // An absolute path keeps its meaning if the working directory changes later.
    Device::Current().dataFolder = isUsualFolder ? UserDataFolder(program.command) : absolute(options.dataFolder);
    Window window(program, options);
    const DesktopOpener opener;
    const Subscription sound = AudioOutput::OpenSoundCard();
    // Locals are destroyed in reverse order, so the game hears of quitting and its scenes are
    // unloaded while the sound, the opener and the window still exist. Standing before the start,
    // this also runs when the start throws and Run catches it.
    const ScopeExit end([] {
        Log::Guarded([] { Application::Current().quitting.Emit(); });
        Scenes::UnloadAll();
    });
    program.start();
    RunFrames(window);
}

void Follow(const Program& program, const LaunchOptions& options) {
    if (options.wantsHelp)
        fmt::print("{}", LaunchOptions::Usage(program.command));
    else if (options.wantsVersion)
        fmt::print("{} {}\n", program.title, BuildConfig::Text("version"));
    else
        Play(program, options);
}

} // namespace

int Program::Run(int argumentCount, char** arguments) const {
    try {
        // The first argument is the program's name. The views are needed only while parsing, as
        // LaunchOptions holds a path of its own.
        Follow(*this, LaunchOptions::Parse(std::vector<std::string_view>(arguments + 1, arguments + argumentCount)));
        return Application::Current().exitStatus;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{0}: {1} (see {0} --help)\n", command, error.what());
        return UsageErrorStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", command, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Engine
