#pragma once

#include "engine/Base/Subscription.h"
#include "engine/Graphics/Backend/Presenter.h"
#include "engine/Window/LaunchOptions.h"
#include "engine/Window/Program.h"

struct SDL_WindowEvent;

namespace Engine {

/// The game's window. It keeps `Screen`, `Application` and `Input` up to date, and does what they ask of it.
class Window {
public:
    /// Raises a `DisplayError` when there is no display or no OpenGL.
    Window(const Program& program, const LaunchOptions& options);

    void HandleEvents();

    /// Draws the current frame, unless the window shows just that already. Tells whether it drew.
    bool Show();

    bool IsMinimised() const { return isMinimised; }

private:
    void Handle(const SDL_WindowEvent& event);
    void SetMinimised(bool value);
    void FollowRequests();

    Owned<SDL_Window> window;
    Presenter presenter;
    Subscription rasterising;
    DrawList shown;
    DrawList next;
    float pixelsPerPoint = 1;
    bool isFullScreen;
    bool isMinimised = false;
    bool needsRedraw = true;
};

} // namespace Engine
