/*
 * Opens links and folders by starting xdg-open as a child process. The constructor hooks the
 * device's link opener and share sheet to this object, and the destructor unhooks them because
 * both hold its address. Links pass a check of their scheme before Open, while a shared file's
 * folder goes there directly. Each launch is kept until the frame loop's platform phase finds that
 * its process has ended.
 */
#include "engine/Window/DesktopOpener.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Base/Log.h"
#include "engine/Base/ScopeExit.h"
#include "engine/Device/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// The desktop would as readily open a local file or start a program, which no link may make it do.
constexpr std::array LinkSchemes{"https://", "http://", "mailto:"};

/// Starts the desktop's opener with the target as its one argument, and with none of our files open.
int SpawnOpener(pid_t& process, std::string target) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&actions); });
    // STDERR_FILENO is 2, so descriptors from 3 up are closed and the standard streams stay.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    std::string opener = "xdg-open";
    // The array takes char* and not const char*, so both strings are copies that may be written
    // to.
    const std::array<char*, 3> arguments{opener.data(), target.data(), nullptr};
    return posix_spawnp(&process, opener.c_str(), &actions, nullptr, arguments.data(), environ);
}

} // namespace

DesktopOpener::DesktopOpener()
    : reaping(FrameLoop::On(Phase::Platform, [this] { std::erase_if(launches, HasEnded); })) {
    Device::Current().linkOpener = [this](const std::string& url) { OpenLink(WebPageFor(url)); };
    Device::Current().shareSheet = [this](const std::filesystem::path& file) { Open(absolute(file).parent_path()); };
}

DesktopOpener::~DesktopOpener() {
    Device::Current().linkOpener = nullptr;
    Device::Current().shareSheet = nullptr;
}

void DesktopOpener::OpenLink(const std::string& url) {
    if (std::ranges::any_of(LinkSchemes, [&](const char* scheme) { return url.starts_with(scheme); }))
        Open(url);
    else
        Log::Warning("Cannot open {}: it is neither a web page nor a mail address.", url);
}

void DesktopOpener::Open(std::string target) {
    pid_t process = 0;
    if (const int error = SpawnOpener(process, target))
        Log::Warning("Cannot open {}: xdg-open: {}", target, std::generic_category().message(error));
    else
        launches.push_back({process, std::move(target)});
}

bool DesktopOpener::HasEnded(const Launch& launch) {
    int status = 0;
    // This gives 0 while the process runs and its id once it has ended, which also reaps it. An
    // error gives -1 and counts as ended, so the launch is not kept forever. The status stays 0
    // until the process is reaped.
    const bool hasEnded = waitpid(launch.process, &status, WNOHANG) != 0;
    if (status != 0)
        Log::Warning("Cannot open {}: the desktop has no program for it.", launch.target);
    return hasEnded;
}

} // namespace Engine
