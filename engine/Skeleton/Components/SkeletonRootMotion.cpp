/*
 * Turns the root-motion bone's travel into movement of this object. It acts on UpdateLocal, before
 * the bones are placed, so the travel is not shown a second time by the pose.
 */
#include "engine/Skeleton/Components/SkeletonRootMotion.h"

#include <fmt/core.h>

namespace Engine {

void SkeletonRootMotion::OnEnable() {
    following = skeleton->UpdateLocal().Subscribe([this] { Carry(); });
}

BoneIndex SkeletonRootMotion::Bone() const {
    const SkeletonData& data = skeleton->GetSkeleton().Data();
    if (!data.rootMotionBone)
        throw InvalidOperationError(fmt::format("The skeleton of {} has no root-motion bone.", data.sheet));
    return *data.rootMotionBone;
}

void SkeletonRootMotion::Carry() const {
    Skeleton& posed = skeleton->GetSkeleton();
    // The travel is in the space of the bone's parent, hence the parent's map.
    const Affine toWorld = skeleton->GetTransform().LocalToWorld() * posed.ParentWorld(Bone());
    const Vector2 travel = toWorld.Direction(skeleton->GetState().RootTravel());
    GetTransform().SetPosition(GetTransform().Position() + Vector3{travel, 0});
    posed.PinRoot();
}

} // namespace Engine
