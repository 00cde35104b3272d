/*
 * Makes one animation out of several, by awaiting each in turn, by starting them together, or by
 * gathering components from the scene. The last kind must be set up before it is run or reset, as
 * its list is empty until then.
 */
#include "game/App/UI/UIAnimation/AnimationSequences.h"

#include "engine/Async/Combinators.h"

namespace Ondrel::MirrowfenGame {

void AnimationSequence::SetupInitialState() {
    for (const auto& animation : animations)
        animation->SetupInitialState();
}

void AnimationSequence::ResetToStartUpState() {
    for (const auto& animation : animations)
        animation->ResetToStartUpState();
}

Task<> OneByOneAnimationSequence::RunAnimation(CancellationToken token) {
    for (const auto& animation : animations)
        co_await animation->RunAnimation(token);
}

Task<> ParallelAnimationSequence::RunAnimation(CancellationToken token) {
    std::vector<Task<>> runs;
    runs.reserve(animations.size());
    // Each run is begun here without waiting for the one before, unlike in the one-by-one
    // sequence.
    for (const auto& animation : animations)
        runs.push_back(animation->RunAnimation(token));
    return WhenAll(std::move(runs));
}

void RunChildAnimationsSequentially::SetupInitialState() {
    // Without this, a second set-up would list the same components twice.
    components.clear();
    for (const Ref<SceneObject>& parent : parents)
        Collect(*parent);
    for (const Ref<AnimationComponent>& component : components)
        component->SetupInitialState();
}

// A component destroyed before its turn is skipped, and the rest still run.
Task<> RunChildAnimationsSequentially::RunAnimation(CancellationToken token) {
    // A copy, as another set-up may come while this runs.
    for (const Ref<AnimationComponent>& component : std::vector(components))
        if (component)
            co_await component->RunAnimation(token);
}

void RunChildAnimationsSequentially::ResetToStartUpState() {
    for (const Ref<AnimationComponent>& component : components)
        component->ResetToStartUpState();
}

void RunChildAnimationsSequentially::Collect(const SceneObject& parent) {
    for (AnimationComponent* own : parent.FindAll<AnimationComponent>())
        components.emplace_back(own);
    // The parent's own components are passed over, as the loop above has already added them.
    for (AnimationComponent* found : parent.FindAllInChildren<AnimationComponent>())
        if (&found->Owner() != &parent)
            components.emplace_back(found);
}

} // namespace Ondrel::MirrowfenGame
