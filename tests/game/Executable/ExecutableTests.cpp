#include "engine/Base/Files.h"
#include "engine/Device/Screen.h"
#include "engine/Storage/KeyValueStore.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Window/VirtualDisplay.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;

/// The game as `cmake --install` leaves it, running in a real window from another working folder.
class ExecutableTest : public GameTest {
public:
    void SetUp() override {
        const std::string install =
            fmt::format("'{}' --install '{}' --prefix '{}' >/dev/null", CMAKE_COMMAND, BUILD_FOLDER, prefix.string());
        ASSERT_EQ(std::system(install.c_str()), 0);
    }

    void StartProgram() {
        const std::ofstream emptied(output);
        program = fork();
        if (program != 0)
            return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        fs::current_path("/");
        setenv("ALSOFT_DRIVERS", "none", 1);
        if (std::freopen(output.c_str(), "w", stderr))
            execl((prefix / "bin/grumkin-math").c_str(), "grumkin-math", "--data-dir", data.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }

    /// Repeats the action until the program has logged the text, for a minute at most.
    void RepeatUntilLogged(std::string_view text, const std::function<void()>& action) const {
        const auto deadline = std::chrono::steady_clock::now() + 1min;
        while (Output().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                throw Error(fmt::format("The game never logged '{}':\n{}", text, Output()));
            action();
            std::this_thread::sleep_for(300ms);
        }
    }

    int EndProgram() const {
        int status = -1;
        kill(program, SIGTERM);
        waitpid(program, &status, 0);
        return status;
    }

    std::string Output() const { return Files::Read(output); }

    TemporaryFolder folder;
    const fs::path prefix = folder.Path() / "prefix";
    const fs::path data = folder.Path() / "data";
    const fs::path output = folder.Path() / "output.txt";
    VirtualDisplay display;
    pid_t program = 0;
};

TEST_F(ExecutableTest, AClickGoesFromHomeToAMapAndTheGameQuitsCleanly) {
    // A game without a window tells where the tile is.
    Boot();
    Settle();
    const glm::ivec2 tile = PointOn(See("Subtraction20")).value();
    const std::string click =
        fmt::format("mousemove --window %1 {} {} click 1", tile.x, Screen::Current().height - tile.y);

    StartProgram();
    RepeatUntilLogged("[RemoteConfigLoadedOnStart]", [] {});
    RepeatUntilLogged("[MapOpened]", [&] { VirtualDisplay::Act("Grumkin Math", click); });

    EXPECT_EQ(EndProgram(), 0);
    const std::string output = Output();
    EXPECT_THAT(output, AllOf(HasSubstr("Subtraction20"), Not(ContainsRegex("Error|Exception"))));
    const std::regex silent("no sound card");
    EXPECT_EQ(std::distance(std::sregex_iterator(output.begin(), output.end(), silent), std::sregex_iterator()), 1)
        << "the sound card is opened once";
    EXPECT_TRUE(KeyValueStore(data).HasKey("App.IsNewInstall")) << "quitting saves the store";
}

TEST_F(ExecutableTest, TheDesktopEntryIsValidAndNamesTheInstalledProgramAndIcon) {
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

} // namespace
} // namespace Testing
