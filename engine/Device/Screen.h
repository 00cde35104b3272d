#pragma once

#include "engine/Base/Geometry.h"

namespace Engine {

/// The surface that the game is drawn on. The window keeps it up to date; without one, a test describes it.
struct Screen {
    static Screen& Current();

    int width = 1280;
    int height = 720;
    float dpi = 96;
    int refreshRate = 60;

    Vector2 Size() const { return {width, height}; }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

} // namespace Engine
