/*
 * Maps a fraction of time to a fraction of movement. Eased clamps its input, settles both ends,
 * and only then chooses a formula.
 */
#include "engine/Animation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;

float Cube(float value) {
    return value * value * value;
}

float OutBack(float t) {
    // This much pull overshoots by a tenth.
    constexpr float Pull = 1.70158f;
    return 1 + (Pull + 1) * Cube(t - 1) + Pull * (t - 1) * (t - 1);
}

float OutElastic(float t) {
    constexpr float Period = 0.3f;
    constexpr float Damping = 10;
    return 1 - std::exp2(-Damping * t) * std::cos(2 * HalfTurn * t / Period);
}

} // namespace

float Eased(Ease ease, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    // The ends bypass the formulas because not all of them land exactly: OutElastic would give
    // about 1.0005 at 1.
    if (t == 0 || t == 1)
        return t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InSine: return 1 - std::cos(HalfTurn * t / 2);
    case Ease::InOutSine: return (1 - std::cos(HalfTurn * t)) / 2;
    // The two halves mirror each other around 0.5: 0.25 gives 0.0625 and 0.75 gives 0.9375.
    case Ease::InOutCubic: return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(1 - t);
    case Ease::OutBack: return OutBack(t);
    case Ease::OutElastic: return OutElastic(t);
    }
    // Linear breaks out of the switch to here.
    return t;
}

} // namespace Engine
