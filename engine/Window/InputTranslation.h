#pragma once

#include "engine/Input/InputEvent.h"

#include <optional>

union SDL_Event;

namespace Engine {

/// What an event of the window means to the game, if anything. A fine screen has several pixels to a window's point.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, float pixelsPerPoint);

} // namespace Engine
