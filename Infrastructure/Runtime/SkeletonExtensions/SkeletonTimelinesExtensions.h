#pragma once

#include "core/Prelude.h"
#include "engine/Skeleton/Keys.h"

/// A frame that the keys do not have raises an `ArgumentOutOfRangeError`.
namespace Vastrum::Infrastructure::Extensions::SkeletonTimelinesExtensions {

inline float GetValueFor(const RotationKeys& timeline, int frameIndex) {
    return timeline.Number(2 * frameIndex + 1);
}

inline Vector2 GetValueFor(const TranslationKeys& timeline, int frameIndex) {
    return {timeline.Number(3 * frameIndex + 1), timeline.Number(3 * frameIndex + 2)};
}

/// Straightens the stretches between the first `framesCount` key frames.
inline void SetLinearInterpolationForAllKeyFrames(CurveKeys& timeline, int framesCount) {
    for (int frame = 0; frame + 1 < framesCount; ++frame)
        timeline.SetEasing(frame, KeyEasing::Linear);
}

} // namespace Vastrum::Infrastructure::Extensions::SkeletonTimelinesExtensions
