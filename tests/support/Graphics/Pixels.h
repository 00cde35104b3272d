#pragma once

#include "engine/Graphics/Snapshot.h"

#include <gmock/gmock.h>

namespace Engine {

void PrintTo(const Color& color, std::ostream* stream);

} // namespace Engine

namespace Testing {

/// Matches a colour that differs from `expected` by no more than rounding does.
testing::Matcher<Engine::Color> LooksLike(Engine::Color expected);

/// The box, in screen pixels, around all that differs from the background. It is empty when nothing does.
Engine::Rect InkBounds(const Engine::Snapshot& snapshot, Engine::Color background = {0, 0, 0});

/// Matches a rectangle whose sides are each within `tolerance` of the expected ones.
testing::Matcher<Engine::Rect> IsAbout(const Engine::Rect& expected, float tolerance = 1);

} // namespace Testing
