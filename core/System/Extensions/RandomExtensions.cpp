/*
 * Draws through the current Randomizer, either repeating until a value is allowed or picking from
 * a fixed pair.
 */
#include "core/System/Extensions/RandomExtensions.h"

#include "core/System/Random/Redraw.h"

#include <array>

namespace Ondrel::Core::RandomExtensions {

// A rejected value costs another draw, so how far the generator advances depends on the
// exceptions.
int RangeWithExceptions(int from, int max, std::span<const int> exceptions) {
    return Random::DrawUntil([&] { return Random::Randomizer::Current().Range(from, max); },
                             [&](int value) { return std::ranges::find(exceptions, value) == exceptions.end(); });
}

int RangeWithExceptions(int from, int max, int exception) {
    // The temporary array lives until the call returns, which is as long as the span needs it.
    return RangeWithExceptions(from, max, std::array{exception});
}

int RandomMinusFactor() {
    constexpr std::array MinusOrPlusMultiplierValues{-1, 1};
    return EnumerableExtensions::TakeRandomItem(MinusOrPlusMultiplierValues);
}

} // namespace Ondrel::Core::RandomExtensions
