#pragma once

#include "engine/Base/Color.h"
#include "engine/Base/Geometry.h"

#include <optional>
#include <vector>

namespace Engine {

/// Places in the lists of a `SkeletonData`.
using BoneIndex = std::size_t;
using SlotIndex = std::size_t;
using PartIndex = std::size_t;

/// How far a bone is from rest, in its parent's space.
struct BonePose {
    Vector2 translation{0};
    float degrees = 0;
    Vector2 scale{1};

    bool operator==(const BonePose&) const = default;
};

struct SlotPose {
    std::optional<PartIndex> part;
    Color color;

    bool operator==(const SlotPose&) const = default;
};

/// All that animations can change about a skeleton.
struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    /// Keeps only `weight` of this pose and takes the rest from `earlier`. Parts cannot blend, and stay as they are.
    void BlendFrom(const SkeletonPose& earlier, float weight);

    bool operator==(const SkeletonPose&) const = default;
};

} // namespace Engine
