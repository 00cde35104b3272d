/*
 * Blends two poses entry by entry, so the earlier one needs at least as many bones and slots.
 */
#include "engine/Skeleton/SkeletonPose.h"

#include <cmath>

namespace Engine {

namespace {

BonePose Blended(const BonePose& from, const BonePose& to, float weight) {
    constexpr float FullTurn = 360;
    // The remainder lies between -180 and 180, which turns the bone the short way: from 350 to 10
    // degrees, -340 becomes 20, and half the weight gives 360.
    const float shortestTurn = std::remainder(to.degrees - from.degrees, FullTurn);
    return {.translation = Lerp(from.translation, to.translation, weight),
            .degrees = from.degrees + shortestTurn * weight,
            .scale = Lerp(from.scale, to.scale, weight)};
}

} // namespace

void SkeletonPose::BlendFrom(const SkeletonPose& earlier, float weight) {
    for (BoneIndex bone = 0; bone < bones.size(); ++bone)
        bones[bone] = Blended(earlier.bones[bone], bones[bone], weight);
    for (SlotIndex slot = 0; slot < slots.size(); ++slot)
        slots[slot].color = Lerp(earlier.slots[slot].color, slots[slot].color, weight);
}

} // namespace Engine
