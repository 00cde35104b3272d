#pragma once

#include "engine/Skeleton/SkeletonPose.h"

namespace Engine {

/// One or two bones that turn, bend and stretch so as to end at the pivot of another.
struct Limb {
    BoneIndex upper = 0;
    std::optional<BoneIndex> lower;
    BoneIndex reach = 0;

    /// The bones that hang from it, parents first.
    std::vector<BoneIndex> carried;
};

/// The turn, and the stretch along `from`, that make `from` into `to`. What lies across keeps its width.
Affine TurnAndStretch(Vector2 from, Vector2 to);

/// Where the joint of a limb goes when its end is at `end`. All three are measured from the limb's start.
Vector2 BendJoint(Vector2 restJoint, Vector2 restEnd, Vector2 end);

} // namespace Engine
