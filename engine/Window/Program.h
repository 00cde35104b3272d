#pragma once

#include <functional>
#include <string>

namespace Engine {

/// A game as the desktop knows it. `main` describes it and runs it.
struct Program {
    /// The executable's name, which is also that of its data folder.
    std::string command;
    std::string title;

    /// The name of a sprite.
    std::string icon;

    /// Sets the game going. By then the device is described and the window is open.
    std::function<void()> start;

    /// Follows the command line, runs frames until the game quits, and gives the exit status. Whatever keeps it from
    /// starting is told in one line on the standard error stream.
    int Run(int argumentCount, char** arguments) const;
};

} // namespace Engine
