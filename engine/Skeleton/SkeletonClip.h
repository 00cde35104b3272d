#pragma once

#include "engine/Skeleton/Keys.h"
#include "engine/Skeleton/SkeletonPose.h"

#include <string>

namespace Engine {

/// A named moment of an animation, such as a footfall.
struct SkeletonEvent {
    float time = 0;
    std::string name;
};

/// One animation of a skeleton.
struct SkeletonClip {
    struct BoneKeys {
        BoneIndex bone = 0;
        TranslationKeys translation;
        RotationKeys rotation;
        Keys<Vector2> scale;
    };

    struct PartKey {
        float time = 0;
        std::optional<PartIndex> part;
    };

    struct SlotKeys {
        SlotIndex slot = 0;
        Keys<Color> color;
        std::vector<PartKey> parts;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<SkeletonEvent> events;

    /// Writes what it has keys for into the pose, and leaves the rest alone.
    void Apply(float time, SkeletonPose& pose) const;

    /// How far from rest it puts the bone at that time.
    Vector2 TranslationOf(BoneIndex bone, float time) const;

    /// How far it moves the bone from its start to its end.
    Vector2 StrideOf(BoneIndex bone) const { return TranslationOf(bone, duration) - TranslationOf(bone, 0); }
};

} // namespace Engine
