/*
 * Answers for a skeleton through whichever player the derived component supplies, and ties its
 * update streams to activation. The nullable getters pass through ValidPlayer, and GetState and
 * GetSkeleton turn their null into an error. OnActivate must have run once before Streams() can be
 * used.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonComponent.h"

namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions {

Engine::AnimationState& SkeletonComponent::GetState() const {
    Engine::AnimationState* state = AnimationState();
    return state ? *state : throw MissingReferenceError(typeid(Engine::AnimationState));
}

Engine::Skeleton& SkeletonComponent::GetSkeleton() const {
    Engine::Skeleton* skeleton = Skeleton();
    return skeleton ? *skeleton : throw MissingReferenceError(typeid(Engine::Skeleton));
}

Engine::AnimationState* SkeletonPlayerComponent::AnimationState() const {
    SkeletonPlayer* player = ValidPlayer();
    return player ? &player->GetState() : nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonPlayerComponent::SkeletonDataAsset() const {
    const SkeletonPlayer* player = Player();
    // Asks Player() and not ValidPlayer(), so the data can be read from a player that is not valid
    // yet.
    return player ? player->skeletonData : nullptr;
}

Engine::Skeleton* SkeletonPlayerComponent::Skeleton() const {
    SkeletonPlayer* player = ValidPlayer();
    return player ? &player->GetSkeleton() : nullptr;
}

Task<> SkeletonPlayerComponent::OnActivate() {
    observableSekeletonAnimation = std::make_unique<ObservableSkeletonAnimation>(Player());
    co_return;
}

void SkeletonPlayerComponent::OnDeactivate() {
    // The disposed object is kept until the next activation replaces it, so after a deactivation
    // Streams() returns it and does not raise.
    if (observableSekeletonAnimation)
        observableSekeletonAnimation->Dispose();
}

SkeletonPlayer* SkeletonPlayerComponent::ValidPlayer() const {
    SkeletonPlayer* player = Player();
    return player && player->IsValid() ? player : nullptr;
}

const ObservableSkeletonAnimation& SkeletonPlayerComponent::Streams() const {
    if (!observableSekeletonAnimation)
        throw InvalidOperationError("A skeleton component has no streams before its first activation.");
    return *observableSekeletonAnimation;
}

} // namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions
