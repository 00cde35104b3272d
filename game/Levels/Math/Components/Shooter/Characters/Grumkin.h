#pragma once

#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonComponent.h"
#include "core/StateManagment/StateMachine.h"
#include "engine/Skeleton/Components/BoneHandle.h"

namespace Vastrum::Infrastructure::Scene {

/// One pace of a way of walking.
struct GrumkinWalkAnimationVariation : ISkeletonDataProvider {
    GrumkinWalkAnimationVariation(std::shared_ptr<const SkeletonData> skeletonData, std::string animation,
                                  float maxTimeScale)
        : skeletonData(std::move(skeletonData)), animation(std::move(animation)), maxTimeScale(maxTimeScale) {}

    std::shared_ptr<const SkeletonData> SkeletonDataAsset() const override { return skeletonData; }

    std::shared_ptr<const SkeletonData> skeletonData;
    std::string animation;

    /// The fastest that it may be played.
    float maxTimeScale;
};

/// A way of walking.
struct GrumkinWalkAnimation {
    std::string animationTitle;

    /// Looped until the walk begins.
    std::string baseAnimation;

    /// The first that is fast enough is used, so the slowest comes first.
    std::vector<GrumkinWalkAnimationVariation> animationVariations;
};

/// What a monster is made of. A walk is timed by the scale of this object, so scale nothing between it and the
/// skeleton.
class Grumkin : public Component, public ISkeletonDataProvider {
public:
    Ref<Runtime::SkeletonExtensions::SkeletonComponent> skeleton;
    std::vector<GrumkinWalkAnimation> walkAnimations;

    /// A following and an overriding handle on the root-motion bone, which hold it in place when a walk ends.
    Ref<BoneHandle> rootMotionFollower;
    Ref<BoneHandle> rootMotionOvverider;

    Ref<Transform> shootPosition;

    /// Switched off; a death switches one of them on.
    std::vector<Ref<SceneObject>> deathEffects;

    /// What a death hides, and later destroys.
    std::vector<Ref<SceneObject>> graphicObjects;

    Ref<Ondrel::Core::StateManagment::StateMachine> directionState;
    Ref<Ondrel::Core::StateManagment::State> right;
    Ref<Ondrel::Core::StateManagment::State> left;

    BoneHandle& RootMotionBoneFollower() const { return *rootMotionFollower; }
    BoneHandle& RootMotionBoneOvverider() const { return *rootMotionOvverider; }
    std::shared_ptr<const SkeletonData> SkeletonDataAsset() const override { return skeleton->SkeletonDataAsset(); }
};

} // namespace Vastrum::Infrastructure::Scene
