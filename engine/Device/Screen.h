#pragma once

#include "engine/Base/Geometry.h"

namespace Engine {

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

enum class SleepTimeout { SystemSetting, NeverSleep };

/// The surface that the game is drawn on. The window keeps it up to date; without one, a test describes it.
struct Screen {
    static Screen& Current();

    int width = 1280;
    int height = 720;
    float dpi = 96;
    int refreshRate = 60;

    /// What the game asks of the screen; the window follows.
    bool fullScreen = false;
    FullScreenMode fullScreenMode = FullScreenMode::Windowed;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;

    Vector2 Size() const { return {width, height}; }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

} // namespace Engine
