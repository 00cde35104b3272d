#pragma once

#include "core/StateManagment/StateMachine.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"

namespace Vastrum::Infrastructure::Scene {

/// Keeps an object on a bone, after each frame's animation.
class SkeletonBoneFollower : public Component,
                             public Ondrel::Core::StateManagment::IStateEnterHandler,
                             public Ondrel::Core::StateManagment::IStateExitHandler {
public:
    /// Its own transform when left empty.
    Ref<Transform> Target;

    Ref<SkeletonAnimation> SkeletonRenderer;
    std::string BoneName;
    bool FollowZPosition = true;
    bool FollowBoneRotation = true;
    bool FollowSkeletonFlip = true;
    bool FollowLocalScale = false;
    bool InitializeOnAwake = true;

    /// Both count only while it follows the rotation, and is not a direct child of the skeleton.
    Vector3 Offset{0};
    Vector3 RotationOffset{0};

    /// Whether the skeleton was there at the last initialisation.
    bool Valid() const { return valid; }
    std::optional<BoneIndex> Bone() const { return bone; }

    /// Logs an error and gives false if the skeleton has no such bone.
    bool SetBone(const std::string& boneName);

    void Initialize();
    void OnEnterState() override { Initialize(); }
    void OnExitState() override { rebuilding.Dispose(); }

protected:
    void OnValidate() override { FillTarget(); }
    void OnCreated() override;
    void OnLateUpdate() override;
    void OnDestroy() override { rebuilding.Dispose(); }

private:
    void FillTarget();
    void FollowAsChild() const;
    void FollowInWorld() const;
    void FollowScale();
    float BoneAngle() const;
    bool HasMirroredParent() const;
    const Skeleton& Posed() const { return SkeletonRenderer->GetSkeleton(); }

    bool valid = false;
    std::optional<BoneIndex> bone;
    Ref<Transform> skeletonTransform;
    bool skeletonTransformIsParent = false;

    /// Whether the target's scale holds a mirroring of ours, which must not be taken for its own.
    bool isTargetMirrored = false;
    Subscription rebuilding;
};

} // namespace Vastrum::Infrastructure::Scene
