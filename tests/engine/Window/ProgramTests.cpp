/*
 * Takes the desktop side of the engine from command line to exit code, along with frame pacing and
 * the opening of links. Runs that end the process do so in a child through EXPECT_EXIT, which
 * checks the exit code and standard error. Environment variables and signal handling belong to the
 * whole process, so they are set before the code that depends on them runs.
 */
#include "engine/Async/FrameLoop.h"
#include "engine/Base/Files.h"
#include "engine/Device/Application.h"
#include "engine/Device/Device.h"
#include "engine/Window/DesktopOpener.h"
#include "engine/Window/FramePacer.h"
#include "engine/Window/LaunchOptions.h"
#include "engine/Window/Program.h"
#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Window/VirtualDisplay.h"

#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace Engine {
namespace {

using Arguments = std::vector<std::string_view>;

int RunGame(std::vector<std::string> arguments, std::function<void()> start = [] {}) {
    // The first entry takes the place of the program's path; the messages get their name from
    // Program instead. The pointers stay valid because the strings live in this function's own
    // parameter until Run returns.
    std::vector<char*> pointers{nullptr};
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    const Program program{"game", "A Game", "ui/icons#star", std::move(start)};
    return program.Run(static_cast<int>(pointers.size()), pointers.data());
}

TEST(LaunchOptions, ReadsEveryOptionAndExplainsMistakes) {
    EXPECT_EQ(LaunchOptions::Parse(
                  Arguments{"--size", "2400x1080", "--fullscreen", "--data-dir", "a b", "--help", "--version"}),
              (LaunchOptions{2400, 1080, true, "a b", true, true}));

    const std::pair<Arguments, const char*> mistakes[] = {
        {{"--cheat"}, "unknown option '--cheat'"},
        {{"--size"}, "--size needs a value"},
        {{"--data-dir", "--fullscreen"}, "--data-dir needs a value"},
        {{"--size", "800"}, "not '800'"},
        {{"--size", "800x600x2"}, "WxH"},
        {{"--size", "0x600"}, "WxH"},
        {{"--size", "800x99999999999"}, "WxH"},
    };
    // An option in the place of a value counts as a missing value, and a size needs exactly two
    // numbers, neither zero nor too large.
    for (const auto& [arguments, message] : mistakes)
        EXPECT_RAISES(LaunchOptions::Parse(arguments), UsageError, message);
}

TEST(Program, WithoutADisplayOrWithABadOptionItSaysSoInOneLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    // Code 1 stands for a failed start and 2 for a wrong call; help and version succeed even
    // without a display.
    EXPECT_EXIT(_exit(RunGame({})), testing::ExitedWithCode(1), "^game: there is no display[^\n]*\n$");
    EXPECT_EXIT(_exit(RunGame({"-x"})), testing::ExitedWithCode(2), "^game: unknown option '-x'[^\n]*\n$");
    EXPECT_EQ(RunGame({"--help"}), 0);
    EXPECT_EQ(RunGame({"--version"}), 0);
}

TEST(Program, ASignalToEndQuitsInGoodOrder) {
    const Testing::VirtualDisplay display;
    for (const int signal : {SIGTERM, SIGINT}) {
        const auto play = [signal] {
            // A process can inherit an ignored signal from its parent, so the default is restored
            // before the program starts.
            std::signal(signal, SIG_DFL);
            const auto farewell = Application::Current().quitting.Subscribe(
                [] { fmt::print(stderr, "saving to {}", Device::Current().dataFolder.string()); });
            const auto ending = FrameLoop::On(Phase::Update, [signal] { std::raise(signal); });
            _exit(RunGame({"--data-dir", "/nowhere"}));
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "saving to /nowhere");
    }
}

TEST(FramePacer, KeepsTheBeatAndNeverHurriesAfterAHitch) {
    const FramePacer::Moment start;
    FramePacer pacer(start);
    const auto nextAfterFrameAt = [&](std::chrono::milliseconds time) {
        pacer.BeginFrame(start + time);
        return pacer.NextFrameTime(50) - start;
    };
    // At 50 frames a second the beat is 20 ms. A frame that starts late, at 21, is still followed
    // by one at 40; after the hitch at 500 the beat starts afresh, with no burst to catch up.
    EXPECT_EQ(nextAfterFrameAt(0ms), 20ms);
    EXPECT_EQ(nextAfterFrameAt(21ms), 40ms);
    EXPECT_EQ(nextAfterFrameAt(500ms), 520ms);
    EXPECT_EQ(pacer.BeginFrame(start + 750ms), Seconds(0.25f));
}

TEST(DesktopOpener, HandsOverLinksAndFoldersAsTheyAreAndRefusesOtherSchemes) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path fake = folder.Path() / "xdg-open";
    // The script logs its argument count and first argument, so a link split at its space would
    // show a count above 1. It needs nothing from PATH, which is about to hold just this folder.
    std::ofstream(fake) << "#!/bin/sh\necho \"$# $1\" >>\"$0.log\"\n";
    permissions(fake, std::filesystem::perms::owner_all);
    setenv("PATH", folder.Path().c_str(), 1);
    const Testing::LogRecorder log;
    const DesktopOpener opener;

    for (const char* url :
         {"https://a.example/?q=$(id); x", "market://details?id=a", "file:///etc/passwd", "--manual"}) {
        Device::Current().OpenUrl(url);
        // Waiting for the child gets its line into the log before the next one starts. A refused
        // link starts no child, and the call returns at once.
        wait(nullptr);
    }
    Device::Current().Share("/logs/today.txt");
    wait(nullptr);
    EXPECT_EQ(Files::Read(fake.string() + ".log"),
              "1 https://a.example/?q=$(id); x\n1 " + WebPageFor("market://details?id=a") + "\n1 /logs\n");
    EXPECT_EQ(log.Messages().size(), 2U);
}

} // namespace
} // namespace Engine
