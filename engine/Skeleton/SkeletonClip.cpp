/*
 * Poses a skeleton from keyframes: the keys of each bone and slot write straight into the given
 * pose, which must have an entry for every index they name.
 */
#include "engine/Skeleton/SkeletonClip.h"

namespace Engine {

namespace {

void ApplyKeys(const SkeletonClip::BoneKeys& keys, float time, BonePose& bone) {
    keys.translation.Sample(time, bone.translation);
    keys.rotation.Sample(time, bone.degrees);
    keys.scale.Sample(time, bone.scale);
}

void ApplyKeys(const SkeletonClip::SlotKeys& keys, float time, SlotPose& slot) {
    keys.color.Sample(time, slot.color);
    // The last key in the list whose time has come wins, so keys must go in order of time. Before
    // the first one, the slot keeps its part.
    for (const SkeletonClip::PartKey& key : keys.parts)
        if (key.time <= time)
            slot.part = key.part;
}

} // namespace

void SkeletonClip::Apply(float time, SkeletonPose& pose) const {
    for (const BoneKeys& keys : bones)
        ApplyKeys(keys, time, pose.bones[keys.bone]);
    for (const SlotKeys& keys : slots)
        ApplyKeys(keys, time, pose.slots[keys.slot]);
}

Vector2 SkeletonClip::TranslationOf(BoneIndex bone, float time) const {
    // Stays zero for a bone without keys.
    Vector2 translation{0};
    if (const auto keys = std::ranges::find(bones, bone, &BoneKeys::bone); keys != bones.end())
        keys->translation.Sample(time, translation);
    return translation;
}

} // namespace Engine
