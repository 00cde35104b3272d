#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"

namespace Assets::Vastrum::Infrastructure::Runtime::SkeletonExtensions {

/// An animation, and how to play it.
struct SkeletonAnimationDescriptor {
    std::shared_ptr<const Engine::SkeletonClip> animation;
    int trackIndex = 10;
    bool loop = false;

    std::shared_ptr<Engine::TrackEntry> ApplyTo(Engine::SkeletonAnimation& skeletonAnimation) const;

    /// Fades the track out over the skeleton's default mix.
    void Stop(Engine::SkeletonAnimation& skeletonAnimation) const;
};

/// Plays its animations while it is active.
class SetSkeletonAnimation : public Ondrel::Core::BaseComponent {
public:
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    std::vector<SkeletonAnimationDescriptor> animations;

protected:
    Engine::Task<> OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Assets::Vastrum::Infrastructure::Runtime::SkeletonExtensions
