/*
 * Forwards the whole skeleton interface to a SkeletonAnimation on another object, so that code
 * which expects the interface here can work with that one. It keeps no animation state of its own:
 * a change of timing or time scale made through it acts on the real skeleton, and the signals it
 * hands out are that skeleton's.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"

namespace Vastrum::Infrastructure::Scene {

/// Stands in, on its own object, for a skeleton that is on another.
class SkeletonAnimationContainer : public Component, public ISkeletonAnimation {
public:
    // Must be set before any member below is called, since each of them goes through it.
    Ref<SkeletonAnimation> skeletonAnimation;

    std::shared_ptr<const SkeletonData> SkeletonDataAsset() const override { return skeletonAnimation->skeletonData; }
    Skeleton& GetSkeleton() override { return skeletonAnimation->GetSkeleton(); }
    AnimationState& GetState() override { return skeletonAnimation->GetState(); }
    const Signal<>& Rebuilt() const override { return skeletonAnimation->Rebuilt(); }
    const Signal<>& UpdateLocal() const override { return skeletonAnimation->UpdateLocal(); }
    const Signal<>& UpdateWorld() const override { return skeletonAnimation->UpdateWorld(); }
    const Signal<>& UpdateComplete() const override { return skeletonAnimation->UpdateComplete(); }
    UpdateTiming Timing() const override { return skeletonAnimation->Timing(); }
    void SetTiming(UpdateTiming timing) override { skeletonAnimation->SetTiming(timing); }
    bool UsesUnscaledTime() const override { return skeletonAnimation->UsesUnscaledTime(); }
    void SetUnscaledTime(bool isUnscaled) override { skeletonAnimation->SetUnscaledTime(isUnscaled); }
};

} // namespace Vastrum::Infrastructure::Scene
