#pragma once

#include "engine/Base/Geometry.h"

#include <gmock/gmock.h>

namespace Testing {

/// Matches a point whose x and y are within a thousandth of these.
inline auto IsAt(float x, float y) {
    constexpr float Tolerance = 1e-3f;
    return testing::ResultOf([](Engine::Vector2 point) { return std::pair(point.x, point.y); },
                             testing::Pair(testing::FloatNear(x, Tolerance), testing::FloatNear(y, Tolerance)));
}

} // namespace Testing
