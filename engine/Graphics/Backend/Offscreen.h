#pragma once

#include "engine/Graphics/Backend/Presenter.h"

namespace Engine {

/// A presenter that draws into memory and needs no display.
class Offscreen {
public:
    Offscreen();

    /// Draws the list once, and gives the screen's ARGB pixels in rows from the top.
    std::vector<std::uint32_t> Draw(const DrawList& list);

    Presenter& Drawing() { return presenter; }

private:
    Owned<SDL_Window> window;
    Presenter presenter;
};

} // namespace Engine
