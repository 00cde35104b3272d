#include "Infrastructure/Runtime/App/Preferences/EncryptedPreferencesDecorator.h"
#include "content/Keys.h"
#include "engine/Base/Files.h"
#include "engine/Device/Screen.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/UI/Controls/Selectable.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Surface.h"
#include "game/App/DevSettings/DevelopmentSettings.h"
#include "game/Configuration/Sections/Section.h"
#include "game/Scenes/Level/CompletedLevel.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Problems/MathText.h"
#include "tests/support/Window/VirtualDisplay.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;

/// A build of the game, running in a window of the virtual display from another working folder, with its log in a file.
class RunningGame {
public:
    /// Without a data folder it keeps its data where a player's game does. It may run under another command, which
    /// starts it as its only child.
    RunningGame(const fs::path& program, const fs::path& data, fs::path log, glm::ivec2 size = Screen::Current().Size(),
                std::vector<std::string> command = {})
        : output(std::move(log)), isWrapped(!command.empty()) {
        const std::ofstream emptied(output);
        command.insert(command.end(), {isWrapped ? program.string() : program.filename().string(), "--size",
                                       fmt::format("{}x{}", size.x, size.y)});
        if (!data.empty())
            command.insert(command.end(), {"--data-dir", data.string()});
        std::vector<char*> arguments;
        std::ranges::transform(command, std::back_inserter(arguments), [](std::string& text) { return text.data(); });
        arguments.push_back(nullptr);
        pid = fork();
        if (pid != 0)
            return;
        // Other threads may hold locks at the fork, so the child calls only what is safe in a signal handler.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int file = open(output.c_str(), O_WRONLY);
        if (chdir("/") == 0 && dup2(file, STDERR_FILENO) >= 0)
            execvp(isWrapped ? arguments.front() : program.c_str(), arguments.data());
        _exit(EXIT_FAILURE);
    }

    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() { End(SIGKILL); }

    /// Repeats the action every tenth of a second until the program has logged the text, for a minute at most. It looks
    /// for the text every millisecond, so that a test can time what it does from the moment that the text was logged.
    void RepeatUntilLogged(std::string_view text, const std::function<void()>& action = [] {}) const {
        using Steady = std::chrono::steady_clock;
        const auto deadline = Steady::now() + 1min;
        for (auto nextAction = Steady::now(); Output().find(text) == std::string::npos;) {
            if (Steady::now() > deadline)
                throw Error(fmt::format("The game never logged '{}':\n{}", text, Output()));
            if (Steady::now() >= nextAction) {
                action();
                nextAction = Steady::now() + 100ms;
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Acts on the program's window, which it waits for once.
    void Act(const std::string& commands) {
        if (window.empty())
            window = VirtualDisplay::WindowOf(Game(), "Grumkin Math");
        VirtualDisplay::Act(window, commands);
    }

    void Click(glm::ivec2 point) {
        Act(fmt::format("mousemove --window %1 {} {} click 1", point.x, Screen::Current().height - point.y));
    }

    /// Sends the signal, and gives the status with which the program ended.
    int End(int signal) {
        int status = -1;
        if (pid != 0 && kill(Game(), signal) == 0)
            waitpid(pid, &status, 0);
        pid = 0;
        return status;
    }

    /// Repeats the action every tenth of a second until the program ends by itself, for a minute at most. An action
    /// may fail as the program goes, and the last failure is told if it never does.
    void RepeatUntilEnded(const std::function<void()>& action) {
        const auto deadline = std::chrono::steady_clock::now() + 1min;
        for (std::string failure; !HasEnded(); std::this_thread::sleep_for(100ms)) {
            if (std::chrono::steady_clock::now() > deadline)
                throw Error(fmt::format("The game never ended. {}\n{}", failure, Output()));
            try {
                action();
            } catch (const std::exception& error) {
                failure = error.what();
            }
        }
    }

    /// Whether the program has ended by itself.
    bool HasEnded() {
        if (pid != 0 && waitpid(pid, nullptr, WNOHANG) == pid)
            pid = 0;
        return pid == 0;
    }

    std::string Output() const { return Files::Read(output); }

private:
    pid_t Game() const {
        if (!isWrapped)
            return pid;
        pid_t child = 0;
        std::ifstream(fmt::format("/proc/{0}/task/{0}/children", pid)) >> child;
        return child;
    }

    fs::path output;
    bool isWrapped;
    pid_t pid = 0;
    std::string window;
};

class ExecutableTest : public GameTest {
public:
    /// Where the thing of that name shows in the game's window, in the scene that shows now.
    glm::ivec2 PlaceOf(std::string_view name) {
        Settle();
        return PointOn(See(name)).value();
    }

    /// Takes a development build without a window through its first dialog to the home screen, and gives where the
    /// dialog's start button was.
    glm::ivec2 StartAtHome() {
        Configure(R"({"releaseType": "Editor"})");
        Launch();
        const glm::ivec2 start = PlaceOf("environment.start");
        Tap("environment.start");
        WaitForScene(Content::Keys::Home);
        return start;
    }

    TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path output = folder.Path() / "output.txt";
    VirtualDisplay display;
};

/// The game as `cmake --install` leaves it.
class InstalledGameTest : public ExecutableTest {
public:
    void SetUp() override {
        const std::string install =
            fmt::format("'{}' --install '{}' --prefix '{}' >/dev/null", CMAKE_COMMAND, BUILD_FOLDER, prefix.string());
        ASSERT_EQ(std::system(install.c_str()), 0);
    }

    const fs::path prefix = folder.Path() / "prefix";
};

TEST_F(InstalledGameTest, AClickGoesFromHomeToAMapAndTheGameQuitsCleanly) {
    // A game without a window tells where the tile is.
    Boot();
    const glm::ivec2 tile = PlaceOf("Subtraction20");

    // Without a sound card, so that the game says once that it plays in silence.
    setenv("ALSOFT_DRIVERS", "none", 1);
    RunningGame game(prefix / "bin/grumkin-math", data, output);
    game.RepeatUntilLogged("[RemoteConfigLoadedOnStart]");
    game.RepeatUntilLogged("[MapOpened]", [&] { game.Click(tile); });

    EXPECT_EQ(game.End(SIGTERM), 0);
    const std::string log = game.Output();
    EXPECT_THAT(log, AllOf(HasSubstr("Subtraction20"), Not(ContainsRegex("Error|Exception"))));
    const std::regex silent("no sound card");
    EXPECT_EQ(std::distance(std::sregex_iterator(log.begin(), log.end(), silent), std::sregex_iterator()), 1)
        << "the sound card is opened once";
    EXPECT_TRUE(KeyValueStore(data).HasKey("App.IsNewInstall")) << "quitting saves the store";
}

TEST_F(InstalledGameTest, TheDesktopEntryIsValidAndNamesTheInstalledProgramAndIcon) {
    const fs::path entry = prefix / "share/applications/grumkin-math.desktop";
    ASSERT_EQ(std::system(fmt::format("desktop-file-validate '{}'", entry.string()).c_str()), 0);

    const std::string text = Files::Read(entry);
    const auto value = [&](const std::string& key) {
        std::smatch found;
        return std::regex_search(text, found, std::regex("\\n" + key + "=(.+)\\n")) ? found[1].str() : "";
    };
    EXPECT_TRUE(is_regular_file(prefix / "bin" / value("Exec")));
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor/scalable/apps" / (value("Icon") + ".svg")));
}

/// What the game does to the system, as strace sees it: the lines of the calls that succeeded.
std::vector<std::string> SucceededCalls(const fs::path& trace) {
    std::vector<std::string> calls;
    std::istringstream lines(Files::Read(trace));
    for (std::string line; std::getline(lines, line);)
        if (!line.ends_with("?") && line.find(" = -1 ") == std::string::npos)
            calls.push_back(line);
    return calls;
}

/// The first quoted path of a call that makes or changes a file, or nothing.
std::optional<fs::path> WrittenPath(const std::string& call) {
    static const std::regex writing(
        R"re(^\d+ +(openat|open|creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|truncate|link|symlink)\((?:AT_FDCWD, )?"([^"]*)"(.*))re");
    std::smatch parts;
    if (!std::regex_search(call, parts, writing))
        return std::nullopt;
    const std::string& name = parts[1];
    const bool isOpen = name.starts_with("open");
    if (isOpen && !std::regex_search(parts[3].str(), std::regex("O_WRONLY|O_RDWR|O_CREAT|O_TRUNC")))
        return std::nullopt;
    return fs::path(parts[2].str());
}

TEST_F(InstalledGameTest, WithTheDefaultSettingsItConnectsNowhereAndWritesOnlyInItsFolders) {
    Boot();
    const glm::ivec2 tile = PlaceOf("Subtraction20");
    const fs::path home = folder.Path() / "home";
    const fs::path trace = folder.Path() / "trace.txt";
    fs::create_directories(home / "run");

    RunningGame game(prefix / "bin/grumkin-math", data, output, Screen::Current().Size(),
                     {"env", "HOME=" + home.string(), "XDG_CACHE_HOME=" + (home / ".cache").string(),
                      "XDG_RUNTIME_DIR=" + (home / "run").string(),
                      // LeakSanitizer cannot look for leaks in a traced process, and fails it.
                      "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", trace.string(), "-e",
                      "trace=%network,%file"});
    game.RepeatUntilLogged("[RemoteConfigLoadedOnStart]");
    game.RepeatUntilLogged("[MapOpened]", [&] { game.Click(tile); });
    EXPECT_EQ(game.End(SIGTERM), 0);

    const std::vector<std::string> calls = SucceededCalls(trace);
    EXPECT_THAT(calls, Contains(HasSubstr("connect(")).Times(Gt(0))) << "the trace sees the display's socket";
    EXPECT_THAT(calls, Each(Not(ContainsRegex("AF_INET"))));
    const auto isAllowed = [&](const fs::path& path) {
        // The sound server's client looks for its socket in the session's runtime folder, and makes it if need be.
        for (const fs::path& place : {data, home / ".cache", home / "run", fs::path("/dev")})
            if (!fs::relative(path, place).empty() && !fs::relative(path, place).string().starts_with(".."))
                return true;
        return false;
    };
    int writes = 0;
    for (const std::string& call : calls) {
        if (const auto path = WrittenPath(call)) {
            ++writes;
            EXPECT_TRUE(isAllowed(*path)) << call;
        }
    }
    EXPECT_GT(writes, 3) << "the store, the identifier and the journals";
}

/// Whether a click at that point of the screen would press nothing in the scene that shows now.
bool PressesNothing(glm::ivec2 point) {
    const SceneObject* object = UI::Surface::Current().ObjectAt(point);
    return !object || !object->FindInParents<UI::Selectable>();
}

/// A point of the rectangle where a click would press nothing in the scene that shows now.
glm::ivec2 QuietPointOf(const Rect& rectangle) {
    constexpr int Steps = 6;
    for (int x = 1; x < Steps; ++x)
        for (int y = 1; y < Steps; ++y)
            if (const glm::ivec2 point = rectangle.min + rectangle.Size() * Vector2(x, y) / float(Steps);
                PressesNothing(point))
                return point;
    throw Error("Every point of the rectangle would press something in the scene that shows now.");
}

/// A developer may run the development build on the computer where a child plays, under the same account.
class DevelopmentBuildTest : public ExecutableTest {
public:
    /// On this shape a gap of the home screen's grid lies under the wipe button.
    DevelopmentBuildTest() { Screen::Current().width = 1024, Screen::Current().height = 768; }

    /// Where to click on the way to the wipe, found in a game without a window. The wrench's place presses nothing in
    /// the development menu and the wipe's nothing on the home screen, so that both can be clicked in turn until the
    /// game quits, whenever its scenes change.
    struct Places {
        glm::ivec2 start, wrench, wipe;
    };

    Places FindPlaces() {
        Places places;
        places.start = StartAtHome();
        places.wrench = PlaceOf("wrench");
        Tap("wrench");
        WaitForScene(Content::Keys::DevelopmentMenu);
        Settle();
        const Rect wipe = UI::RectTransform::Of(See("dev.menu.wipe")).ScreenRect();
        EXPECT_TRUE(PressesNothing(places.wrench)) << "the wrench's place in the development menu";
        Tap("back");
        WaitForScene(Content::Keys::Home);
        Settle();
        places.wipe = QuietPointOf(wipe);
        return places;
    }

    const fs::path shared = folder.Path() / "share";
};

TEST_F(DevelopmentBuildTest, LeavesTheStoreOfTheGameItselfAsItWasThroughAStartAndAWipe) {
    const Places places = FindPlaces();
    setenv("XDG_DATA_HOME", shared.c_str(), 1);
    const fs::path store = shared / "grumkin-math/settings.db";
    {
        RunningGame game(BUILD_FOLDER "/bin/grumkin-math", {}, output);
        game.RepeatUntilLogged("[RemoteConfigLoadedOnStart]");
        ASSERT_EQ(game.End(SIGTERM), 0);
    }
    const std::string stored = Files::Read(store);
    ASSERT_THAT(stored, Not(IsEmpty()));

    RunningGame development(BUILD_FOLDER "/bin/grumkin-math-dev", {}, output);
    development.RepeatUntilLogged("StartupDevelopmentDialog");
    development.RepeatUntilLogged("[RemoteConfigLoadedOnStart]", [&] { development.Click(places.start); });
    EXPECT_EQ(Files::Read(store), stored) << "after a start of the development build";
    development.RepeatUntilEnded([&] {
        development.Click(places.wrench);
        development.Click(places.wipe);
    });
    EXPECT_EQ(Files::Read(store), stored) << "after its wipe";
    EXPECT_TRUE(exists(shared / "grumkin-math-dev/settings.db"));
}

/// The development build, in which a stored switch leaves one grumkin in a level: one right answer wins it.
///
/// Each kill is timed from a moment that the game logs, so that where it falls depends on the game alone: from the
/// shot, whose star takes some 0.75 s of the game's own time to end the level, which no slow machine can make shorter;
/// from the end of the level, in whose frame the win is stored, a few frames before the dialog shows; and from the
/// dialog. A kill takes a start of the game and a level, some 8 seconds, so the test makes a few unless GRUMKIN_KILLS
/// asks for more. Give it 200 after a change to saving.
class KilledGameTest : public ExecutableTest {
public:
    static inline const int Kills = std::getenv("GRUMKIN_KILLS") ? std::stoi(std::getenv("GRUMKIN_KILLS")) : 12;
    static constexpr glm::ivec2 WindowSize{480, 270};
    static constexpr int Completed = 3;
    static inline const std::string SectionName = "Subtraction20";
    static inline const std::string Shot = "set animation: shoot";
    static inline const std::string LevelEnded = "[LevelCompleted]";
    static inline const std::string WinDialogShown =
        fmt::format("[ModalDialog.ShowWithAnimation]: {}", Ondrel::KeltorMath::CompletedLevel::WinDialogKey);

    /// A logged moment, and how long after it the kills are spread.
    struct Moment {
        std::string line;
        std::chrono::milliseconds spread;
    };

    static inline const std::array<Moment, 3> Moments{{{Shot, 400ms}, {LevelEnded, 30ms}, {WinDialogShown, 1000ms}}};

    struct Kill {
        const Moment& moment;
        std::chrono::milliseconds delay;
    };

    /// The kills, evenly spread over each moment's time in turn.
    static std::vector<Kill> PlannedKills() {
        std::vector<Kill> kills;
        const int rounds = (Kills + std::ssize(Moments) - 1) / std::ssize(Moments);
        for (int kill = 0; kill < Kills; ++kill) {
            const Moment& moment = Moments.at(kill % Moments.size());
            kills.push_back({moment, moment.spread * (kill / std::ssize(Moments)) / std::max(rounds - 1, 1)});
        }
        return kills;
    }

    KilledGameTest() { Screen::Current().width = WindowSize.x, Screen::Current().height = WindowSize.y; }

    /// Where to click on the way, found in a game without a window.
    struct Places {
        glm::ivec2 start, tile, stone;
        std::vector<glm::ivec2> answers;
    };

    Places FindPlaces() {
        Places places;
        places.start = StartAtHome();
        places.tile = PlaceOf(SectionName);
        GoToMap(SectionName);
        places.stone = PlaceOf(fmt::format("Level_{}", Completed + 1));
        GoToLevel(SectionName, Completed + 1);
        for (int button = 1; button <= 4; ++button)
            places.answers.push_back(PlaceOf(fmt::format("Answer{}", button)));
        return places;
    }

    /// The problem's markup and its four options, as the game logs them when it shows a problem.
    static std::vector<std::string> LoggedProblem(const std::string& log) {
        constexpr std::string_view Mark = "[ProblemChoiceAnswerController.UpdateCurrentProblem]: ";
        const std::size_t start = log.rfind(Mark) + Mark.size();
        std::vector<std::string> parts;
        std::istringstream line(log.substr(start, log.find('\n', start) - start));
        for (std::string part; std::getline(line, part, '\t');)
            parts.push_back(part);
        return parts;
    }

    /// Goes from the start to the level, answers rightly, and kills the game as planned.
    static void PlayAndKill(const Places& places, const fs::path& run, const Kill& kill) {
        RunningGame game(BUILD_FOLDER "/bin/grumkin-math-dev", run / "data", run / "output.txt", WindowSize);
        game.RepeatUntilLogged("StartupDevelopmentDialog");
        game.RepeatUntilLogged("[RemoteConfigLoadedOnStart]", [&] { game.Click(places.start); });
        game.RepeatUntilLogged("[MapOpened]", [&] { game.Click(places.tile); });
        game.RepeatUntilLogged("[LevelStarted]", [&] { game.Click(places.stone); });
        game.RepeatUntilLogged("[ProblemChoiceAnswerController.UpdateCurrentProblem]");
        const std::vector<std::string> problem = LoggedProblem(game.Output());
        const auto right = std::find_if(problem.begin() + 1, problem.end(), [&](const std::string& option) {
            return IsTrueAnswer(problem.front(), option);
        });
        if (right == problem.end())
            throw Error("Nothing answers " + problem.front());
        const glm::ivec2 button = places.answers.at(right - problem.begin() - 1);
        game.RepeatUntilLogged(Shot, [&] { game.Click(button); });
        game.RepeatUntilLogged(kill.moment.line);
        std::this_thread::sleep_for(kill.delay);
        game.End(SIGKILL);
    }

    static int StoredProgress(const fs::path& folder) {
        using Ondrel::KeltorMath::Section;
        const std::string key = Section::SettingKeyFor({SectionName});
        const std::string stored = Ondrel::Player::EncryptedPreferencesDecorator::EncryptKey(key);
        KeyValueStore::Current().SetString(stored, KeyValueStore(folder).GetString(stored));
        return Section::State::LoadFromUserPreferences(key).numberOfCompletedLevels;
    }
};

TEST_F(KilledGameTest, AKillAroundTheEndOfALevelNeverLosesAWinThatWasShown) {
    Ondrel::DevelopmentSettings::SetOneGrumkinPerLevelEnabled(true);
    StoreProgress(SectionName, Completed);
    KeyValueStore::Current().Save();
    const fs::path seeded = device.DataFolder() / "settings.db";
    for (int kill = 0; kill < Kills; ++kill) {
        fs::create_directories(folder.Path() / std::to_string(kill) / "data");
        fs::copy_file(seeded, folder.Path() / std::to_string(kill) / "data/settings.db");
    }
    const Places places = FindPlaces();

    const std::vector<Kill> kills = PlannedKills();
    for (int kill = 0; kill < Kills; ++kill)
        PlayAndKill(places, folder.Path() / std::to_string(kill), kills.at(kill));

    std::map<std::string, int> killedAfter, shownAfter;
    for (int kill = 0; kill < Kills; ++kill) {
        const fs::path run = folder.Path() / std::to_string(kill);
        const std::string log = Files::Read(run / "output.txt");
        const bool wasShown = log.find(WinDialogShown) != std::string::npos;
        const bool hasEnded = log.find(LevelEnded) != std::string::npos;
        ++killedAfter[kills.at(kill).moment.line];
        shownAfter[kills.at(kill).moment.line] += wasShown ? 1 : 0;
        // The win is stored right after the end of the level is logged, and before the dialog shows.
        const Matcher<int> kept = wasShown   ? Matcher<int>(Completed + 1)
                                  : hasEnded ? AnyOf(Completed, Completed + 1)
                                             : Matcher<int>(Completed);
        EXPECT_THAT(StoredProgress(run / "data"), kept)
            << kills.at(kill).delay.count() << " ms after '" << kills.at(kill).moment.line << "':\n"
            << log;
        EXPECT_FALSE(exists(run / "data/settings.db.damaged-1"));
    }
    RecordProperty("winsShownAfterTheLevelEnded", shownAfter[LevelEnded]);
    EXPECT_EQ(shownAfter[Shot], 0) << "a kill soon after the shot falls before the dialog";
    EXPECT_EQ(shownAfter[WinDialogShown], killedAfter[WinDialogShown]) << "a kill after the dialog falls after it";
}

} // namespace
} // namespace Testing
