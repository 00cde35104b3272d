#pragma once

#include "engine/Base/Signal.h"

#include <optional>

namespace Engine {

/// The running program as the device sees it. The window reports into it; without one, a test does.
class Application {
public:
    static Application& Current();

    /// Whether the engine acts as an editor, in which validation hooks run.
    bool isEditor = false;

    /// False while an editor only previews.
    bool isPlaying = true;

    /// Frames a second that the loop never exceeds; the screen's refresh rate when there is none.
    std::optional<int> targetFrameRate;

    /// What the process ends with. A game that could not start sets another, and shows why until it is closed.
    int exitStatus = 0;

    Signal<bool> pauseChanged;
    Signal<bool> focusChanged;

    /// Emitted once, after the last frame.
    Signal<> quitting;

    /// Asks the loop to end after this frame.
    void Quit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }

private:
    bool isQuitRequested = false;
};

} // namespace Engine
