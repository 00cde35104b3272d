/*
 * Puts a list of animations on their tracks on activation, and empties those tracks on
 * deactivation. Without a skeleton, both do nothing.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SetSkeletonAnimation.h"

namespace Assets::Vastrum::Infrastructure::Runtime::SkeletonExtensions {

using namespace Engine;

std::shared_ptr<TrackEntry> SkeletonAnimationDescriptor::ApplyTo(SkeletonAnimation& skeletonAnimation) const {
    return skeletonAnimation.GetState().SetAnimation(trackIndex, animation, loop);
}

void SkeletonAnimationDescriptor::Stop(SkeletonAnimation& skeletonAnimation) const {
    // The empty animation is what makes the fade: the track blends towards it over the mix time.
    skeletonAnimation.GetState().SetEmptyAnimation(trackIndex, skeletonAnimation.GetSkeleton().Data().defaultMix);
}

Task<> SetSkeletonAnimation::OnActivate() {
    if (skeletonAnimation)
        for (const SkeletonAnimationDescriptor& descriptor : animations)
            descriptor.ApplyTo(*skeletonAnimation);
    co_return;
}

void SetSkeletonAnimation::OnDeactivate() {
    if (skeletonAnimation)
        for (const SkeletonAnimationDescriptor& descriptor : animations)
            descriptor.Stop(*skeletonAnimation);
}

} // namespace Assets::Vastrum::Infrastructure::Runtime::SkeletonExtensions
