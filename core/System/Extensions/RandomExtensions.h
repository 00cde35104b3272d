#pragma once

#include "core/System/Extensions/EnumerableExtensions.h"

#include <span>

namespace Ondrel::Core::RandomExtensions {

/// A draw from [from, max) that is none of the exceptions. When there is none, it raises a `RedrawLimitError`.
int RangeWithExceptions(int from, int max, std::span<const int> exceptions);
int RangeWithExceptions(int from, int max, int exception);

/// -1 or +1.
int RandomMinusFactor();

/// The result of one of the functions, chosen at random.
auto ExecuteRandom(const std::ranges::random_access_range auto& functions) {
    return EnumerableExtensions::TakeRandomItem(functions)();
}

} // namespace Ondrel::Core::RandomExtensions
