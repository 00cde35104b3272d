/*
 * Compares colours and boxes with a tolerance, and finds the drawn part of a snapshot by testing
 * each pixel against the background.
 */
#include "tests/support/Graphics/Pixels.h"

#include <fmt/core.h>

void Engine::PrintTo(const Color& color, std::ostream* stream) {
    *stream << fmt::format("({:.3}, {:.3}, {:.3}, {:.3})", color.r, color.g, color.b, color.a);
}

namespace Testing {

using namespace Engine;

namespace {

constexpr float Rounding = 3.0f / 255;

// Alpha is left out: colours that differ only in it are alike.
bool AreAlike(Color one, Color other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) <= Rounding;
}

std::array<float, 4> SidesOf(const Rect& rect) {
    return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

MATCHER_P(ColorLike, expected, "looks like " + testing::PrintToString(expected)) {
    return AreAlike(arg, expected);
}

} // namespace

testing::Matcher<Color> LooksLike(Color expected) {
    return ColorLike(expected);
}

Rect InkBounds(const Snapshot& snapshot, Color background) {
    // Starts inside out, so that the first differing pixel sets both corners. A lone one at (3, 5)
    // gives (3, 5) to (4, 6), as `max` lies one past the last pixel.
    Rect ink{{snapshot.Width(), snapshot.Height()}, {0, 0}};
    for (int y = 0; y < snapshot.Height(); ++y)
        for (int x = 0; x < snapshot.Width(); ++x)
            if (const Vector2 pixel{x, y}; !AreAlike(snapshot.At(pixel), background))
                ink = {glm::min(ink.min, pixel), glm::max(ink.max, pixel + 1.0f)};
    return ink;
}

testing::Matcher<Rect> IsAbout(const Rect& expected, float tolerance) {
    return testing::ResultOf(SidesOf, testing::Pointwise(testing::FloatNear(tolerance), SidesOf(expected)));
}

} // namespace Testing
