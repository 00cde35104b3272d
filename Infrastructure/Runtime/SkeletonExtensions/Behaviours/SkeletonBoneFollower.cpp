/*
 * Copies the place, angle and scale of a bone to a target transform in the late update. Initialize
 * looks up the skeleton's transform and the bone, and subscribes itself to rebuilds, so that the
 * cached bone index is renewed with the skeleton. Each late update initialises again if the
 * skeleton was not ready, and otherwise moves the target, as a child or in the world, and then
 * scales it.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SkeletonBoneFollower.h"

#include "engine/Base/Log.h"

#include <glm/trigonometric.hpp>

namespace Vastrum::Infrastructure::Scene {

namespace {

constexpr float HalfTurn = 180;

} // namespace

// A failed lookup clears the bone but keeps the old BoneName, so the next late update looks that
// name up again and returns to the former bone.
bool SkeletonBoneFollower::SetBone(const std::string& boneName) {
    bone = Posed().Data().FindBone(boneName);
    if (bone)
        BoneName = boneName;
    else
        Log::Error("Bone not found: {}", boneName);
    return bone.has_value();
}

void SkeletonBoneFollower::Initialize() {
    FillTarget();
    bone.reset();
    valid = SkeletonRenderer && SkeletonRenderer->IsValid();
    if (!valid)
        return;
    skeletonTransform = SkeletonRenderer->GetTransform();
    skeletonTransformIsParent = Owner().Parent() == &SkeletonRenderer->Owner();
    if (!BoneName.empty())
        bone = Posed().Data().FindBone(BoneName);
    rebuilding = SkeletonRenderer->Rebuilt().Subscribe([this] { Initialize(); });
}

void SkeletonBoneFollower::OnCreated() {
    if (InitializeOnAwake)
        Initialize();
}

void SkeletonBoneFollower::OnLateUpdate() {
    if (!valid || !SkeletonRenderer) {
        Initialize();
        return;
    }
    if (!bone && (BoneName.empty() || !SetBone(BoneName)))
        return;
    if (skeletonTransformIsParent)
        FollowAsChild();
    else
        FollowInWorld();
    FollowScale();
}

void SkeletonBoneFollower::FillTarget() {
    if (!Target)
        Target = GetTransform();
}

void SkeletonBoneFollower::FollowAsChild() const {
    // Bone positions are in the skeleton's own space, which is also the local space of its direct
    // child, so no conversion is needed.
    Target->SetLocalPosition(Vector3{Posed().World(*bone).origin, FollowZPosition ? 0 : Target->LocalPosition().z});
    if (FollowBoneRotation)
        Target->SetLocalAngle(BoneAngle());
}

void SkeletonBoneFollower::FollowInWorld() const {
    const float depth = (FollowZPosition ? skeletonTransform : Target)->Position().z;
    const Vector3 position{skeletonTransform->LocalToWorld().Point(Posed().World(*bone).origin), depth};
    if (!FollowBoneRotation) {
        Target->SetPosition(position);
        return;
    }
    // Under a mirrored parent, turns appear the other way round, hence the opposite sign.
    const Vector3 turn{0, 0, HasMirroredParent() ? -BoneAngle() : BoneAngle()};
    const Quaternion rotation = FromEulerAngles(ToEulerAngles(skeletonTransform->Rotation()) + RotationOffset + turn);
    // The offset grows with the skeleton and turns with the target: an Offset of (1, 0, 0) at a
    // skeleton scale of 2 and a rotation of 90 degrees shifts it by (0, 2, 0).
    Target->SetPosition(position + rotation * (Offset * Vector3{Posed().scale, 1}));
    Target->SetRotation(rotation);
}

void SkeletonBoneFollower::FollowScale() {
    Vector3 scale = Target->LocalScale();
    if (FollowLocalScale)
        scale = Vector3{Posed().pose.bones[*bone].scale, 1};
    else if (isTargetMirrored)
        scale.y = -scale.y;

    // Only one negative axis makes a mirroring; two together amount to a half turn.
    isTargetMirrored = FollowSkeletonFlip && Posed().scale.x * Posed().scale.y < 0;
    if (isTargetMirrored)
        scale.y = -scale.y;
    Target->SetLocalScale(scale);
}

/// A bone that is scaled to the left points backwards, which a target that takes over the scale must not do twice.
float SkeletonBoneFollower::BoneAngle() const {
    const Vector2 axis = Posed().World(*bone).xAxis;
    const bool isReversed = FollowLocalScale && Posed().pose.bones[*bone].scale.x < 0;
    // A bone scaled by -1 in x and not otherwise turned has the axis (-1, 0), which is 180
    // degrees. The half turn brings it to 360, which is upright, and the copied scale does the
    // flipping.
    return glm::degrees(std::atan2(axis.y, axis.x)) + (isReversed ? HalfTurn : 0);
}

bool SkeletonBoneFollower::HasMirroredParent() const {
    const SceneObject* parent = Target->Owner().Parent();
    // The determinant is negative when an odd number of axes is flipped, counting all ancestors.
    return parent && parent->GetTransform().LocalToWorld().Determinant() < 0;
}

} // namespace Vastrum::Infrastructure::Scene
