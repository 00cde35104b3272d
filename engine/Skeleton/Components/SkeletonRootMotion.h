#pragma once

#include "engine/Skeleton/Components/SkeletonAnimation.h"

namespace Engine {

/// While enabled, takes the travel of a skeleton's root-motion bone out of the pose and moves its own object by it.
class SkeletonRootMotion : public Component {
public:
    explicit SkeletonRootMotion(Ref<SkeletonAnimation> skeleton = {}) : skeleton(std::move(skeleton)) {}

    /// On this object or below it.
    Ref<SkeletonAnimation> skeleton;

    /// How far one cycle of the animation moves the root-motion bone, before any scale.
    Vector2 StrideOf(const SkeletonClip& clip) const { return clip.StrideOf(Bone()); }

protected:
    void OnEnable() override;
    void OnDisable() override { following.Dispose(); }

private:
    BoneIndex Bone() const;
    void Carry() const;

    Subscription following;
};

} // namespace Engine
