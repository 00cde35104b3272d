#pragma once

#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

/// A function of time through keys, cubic between them. An infinite slope makes a step.
struct AnimationCurve {
    /// The straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();

    /// From (0, 0) to (1, 1), flat at both ends.
    static AnimationCurve EaseInOut();

    /// Beyond the keys the curve holds its end values; without any it is 0.
    float Evaluate(float time) const;

    /// In the order of their times.
    std::vector<Keyframe> keys;
};

} // namespace Engine
