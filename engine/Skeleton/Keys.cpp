/*
 * Finds the two key frames around a moment and the eased fraction between them, which
 * `Keys::Sample` then blends.
 */
#include "engine/Skeleton/Keys.h"

#include "engine/Animation/Ease.h"
#include "engine/Base/Errors.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

namespace {

std::size_t CheckedIndex(int index, std::size_t size) {
    // The comparison goes by true value, so -1 counts as less than the size and needs its own
    // test.
    if (index < 0 || std::cmp_greater_equal(index, size))
        throw ArgumentOutOfRangeError(fmt::format("Index {} is outside the key frames.", index), "index");
    return static_cast<std::size_t>(index);
}

float Progress(KeyEasing easing, float fraction) {
    constexpr float Pi = std::numbers::pi_v<float>;
    switch (easing) {
    case KeyEasing::Linear: return fraction;
    case KeyEasing::In: return 1 - std::cos(fraction * Pi / 2);
    case KeyEasing::Out: return std::sin(fraction * Pi / 2);
    case KeyEasing::Smooth: return Eased(Ease::InOutSine, fraction);
    case KeyEasing::Back: return Eased(Ease::OutBack, fraction);
    // Stays on the earlier value until Locate steps to the next frame.
    case KeyEasing::Hold: return 0;
    }
    return fraction;
}

} // namespace

float CurveKeys::Number(int index) const {
    return numbers[CheckedIndex(index, numbers.size())];
}

void CurveKeys::SetEasing(int frame, KeyEasing easing) {
    easings[CheckedIndex(frame, easings.size())] = easing;
}

CurveKeys::Between CurveKeys::Locate(float time, std::size_t valueSize) const {
    // A list has a handful of frames, too few for a binary search to pay.
    const std::size_t stride = valueSize + 1;
    std::size_t from = 0;
    // With `<=`, the last of several frames at one time wins, and the division below never has a
    // zero divisor.
    while (from + stride < numbers.size() && numbers[from + stride] <= time)
        from += stride;

    const std::size_t to = from + stride;
    // Outside the frames the nearest value holds. At least one frame is required, which Sample
    // checks.
    if (to == numbers.size() || time <= numbers[from])
        return {from + 1, from + 1, 0};
    const float fraction = (time - numbers[from]) / (numbers[to] - numbers[from]);
    // With two numbers to a value the stride is 3, so from = 6 is frame 2 and its value starts at
    // 7.
    return {from + 1, to + 1, Progress(easings[from / stride], fraction)};
}

} // namespace Engine
