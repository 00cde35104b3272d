#pragma once

#include "Infrastructure/Runtime/SkeletonExtensions/ObservableSkeletonAnimation.h"
#include "core/Components/BaseComponent.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"
#include "engine/Skeleton/Components/SkeletonGraphic.h"

namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions {

/// One handle on a skeleton, be it in the world or in the interface. Without a skeleton, its answers are null.
///
/// Its streams last from an activation to the next deactivation, so subscribe again after each activation.
class SkeletonComponent : public Ondrel::Core::BaseComponent,
                          public ISkeletonDataProvider,
                          public IObseravableSkeletonAnimation {
public:
    virtual Engine::AnimationState* AnimationState() const = 0;

    /// For callers that cannot do without: where the answer would be null, these raise a `MissingReferenceError`.
    Engine::AnimationState& GetState() const;
    Engine::Skeleton& GetSkeleton() const;
};

/// All that the two kinds of `SkeletonComponent` share.
class SkeletonPlayerComponent : public SkeletonComponent {
public:
    Engine::AnimationState* AnimationState() const override;
    std::shared_ptr<const SkeletonData> SkeletonDataAsset() const override;
    Engine::Skeleton* Skeleton() const override;

    /// Before the first activation, these raise an `InvalidOperationError`.
    SkeletonUpdates UpdateLocal() const override { return Streams().UpdateLocal(); }
    SkeletonUpdates UpdateWorld() const override { return Streams().UpdateWorld(); }
    SkeletonUpdates UpdateCompleted() const override { return Streams().UpdateCompleted(); }

protected:
    Task<> OnActivate() override;
    void OnDeactivate() override;

private:
    /// Null when it is not set, or has been destroyed.
    virtual SkeletonPlayer* Player() const = 0;

    SkeletonPlayer* ValidPlayer() const;
    const ObservableSkeletonAnimation& Streams() const;

    std::unique_ptr<ObservableSkeletonAnimation> observableSekeletonAnimation;
};

class SkeletonAnimationComponent : public SkeletonPlayerComponent {
public:
    Ref<SkeletonAnimation> skeletonAnimation;

private:
    SkeletonPlayer* Player() const override { return skeletonAnimation.Get(); }
};

class SkeletonGraphicComponent : public SkeletonPlayerComponent {
public:
    Ref<SkeletonGraphic> skeletonGraphic;

private:
    SkeletonPlayer* Player() const override { return skeletonGraphic.Get(); }
};

} // namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions
