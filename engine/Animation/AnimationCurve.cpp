/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes
 * with a cubic Hermite formula.
 */
#include "engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // Holds the earlier value up to the next key; an infinite slope would otherwise spoil the sum
    // below.
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope))
        return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * from.outSlope - t * to.inSlope);
}

} // namespace

AnimationCurve AnimationCurve::Linear() {
    return {{{.time = 0, .value = 0, .outSlope = 1}, {.time = 1, .value = 1, .inSlope = 1}}};
}

AnimationCurve AnimationCurve::EaseInOut() {
    return {{{.time = 0, .value = 0}, {.time = 1, .value = 1}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key strictly later than the time. Keys that share a time therefore never
    // reach Hermite as a pair, which would divide by a zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return keys.front().value;
    return next == keys.end() ? keys.back().value : Hermite(*std::prev(next), *next, time);
}

} // namespace Engine
