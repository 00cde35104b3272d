/*
 * Runs an Xvfb server as a child process and drives windows on it with xdotool. The constructor
 * forks, waits for the display number on a pipe and puts it into DISPLAY, which later children
 * inherit; the destructor stops the server and clears the variable. The static methods find the
 * display through that variable alone, so they need it set while they run.
 */
#include "tests/support/Window/VirtualDisplay.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Strings.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <memory>

namespace Testing {
namespace {

/// The server picks a free display, and writes its number to `numberPipe` when it is ready.
[[noreturn]] void BecomeServer(int numberPipe) {
    // A test that crashes must not leave its server behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const std::string pipeName = std::to_string(numberPipe);
    execlp("Xvfb", "Xvfb", "-displayfd", pipeName.c_str(), "-screen", "0", "1920x1080x24", "-noreset", nullptr);
    // Reached only if execlp fails. Unlike exit, _exit does not run the parent's exit handlers or
    // flush its copied buffers.
    _exit(EXIT_FAILURE);
}

// Also stops at the end of the file or on an error, so a server that dies before writing gives an
// empty string.
std::string ReadLine(int file) {
    std::string line;
    for (char letter = 0; read(file, &letter, 1) == 1 && letter != '\n';)
        line += letter;
    return line;
}

} // namespace

VirtualDisplay::VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw Engine::Error("Cannot make a pipe.");
    server = fork();
    if (server == 0)
        BecomeServer(ends[1]);
    // While this process held a writing end, the read below would never see the end of the file if
    // the server failed to start.
    close(ends[1]);
    const std::string number = ReadLine(ends[0]);
    close(ends[0]);
    if (number.empty())
        throw Engine::Error("Xvfb did not start.");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    kill(server, SIGTERM);
    // Collects the ended child, which would otherwise remain as a zombie.
    waitpid(server, nullptr, 0);
    unsetenv("DISPLAY");
}

namespace {

void Run(const std::string& line) {
    if (std::system(line.c_str()) != 0)
        throw Engine::Error("This failed: " + line);
}

} // namespace

void VirtualDisplay::Act(pid_t program, const std::string& windowTitle, const std::string& commands) {
    Run(fmt::format("xdotool search --sync --pid {} --name '{}' {}", program, windowTitle, commands));
}

std::string VirtualDisplay::WindowOf(pid_t program, const std::string& windowTitle) {
    const std::string line = fmt::format("xdotool search --sync --limit 1 --pid {} --name '{}'", program, windowTitle);
    const std::unique_ptr<FILE, decltype(&pclose)> search(popen(line.c_str(), "r"), pclose);
    std::array<char, 32> window{};
    if (!search || !std::fgets(window.data(), window.size(), search.get()))
        throw Engine::Error("This failed: " + line);
    // fgets keeps the line break, so "4194305\n" is cut to "4194305" before it goes into later
    // commands.
    return std::string(window.data(), std::strcspn(window.data(), "\n"));
}

void VirtualDisplay::Act(const std::string& window, const std::string& commands) {
    Run("xdotool " + Engine::Strings::ReplaceAll(commands, "%1", window));
}

} // namespace Testing
