#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

/// Whether two numbers differ by less than a millionth of the greater.
inline bool Approximately(float first, float second) {
    constexpr float Tolerance = 1e-6f;
    constexpr float LeastDifference = 8 * std::numeric_limits<float>::denorm_min();
    const float greater = std::max(std::abs(first), std::abs(second));
    return std::abs(first - second) < std::max(Tolerance * greater, LeastDifference);
}

} // namespace Engine
