#pragma once

#include <sys/types.h>

#include <string>

namespace Testing {

/// An X server of its own, 1920 by 1080, which is the display of this process and its children while it lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Acts as the user, with xdotool's commands. They start with the process's window of that title as "%1", so that
    /// the closing window of a process that has just been killed is never taken for it.
    static void Act(pid_t program, const std::string& windowTitle, const std::string& commands);

    /// The process's window of that title, once it shows. Acting on it fails at once when it has gone, where a search
    /// for the window of a process that has ended would wait for ever.
    static std::string WindowOf(pid_t program, const std::string& windowTitle);

    /// The same on a window that has been found, which "%1" stands for.
    static void Act(const std::string& window, const std::string& commands);

private:
    pid_t server = 0;
};

} // namespace Testing
