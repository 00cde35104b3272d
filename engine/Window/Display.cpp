#include "engine/Window/Display.h"

#include "engine/Graphics/Backend/Sdl.h"

namespace Engine {
namespace {

bool IsInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* DesktopDrivers() {
    return IsInEnvironment("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

} // namespace

void ConnectToDisplay(const std::string& applicationName) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    SDL_SetHint(SDL_HINT_APP_NAME, applicationName.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw DisplayError("there is no display to open a window on; start the game from a desktop");
}

} // namespace Engine
