#pragma once

#include "engine/Scene/SceneObject.h"
#include "game/App/UI/UIAnimation/AnimationComponent.h"

namespace Ondrel::MirrowfenGame {

/// Several animations, which are set up and reset in their order.
class AnimationSequence : public IAnimation {
public:
    std::vector<std::shared_ptr<IAnimation>> animations;

    void SetupInitialState() final;
    void ResetToStartUpState() final;
};

class OneByOneAnimationSequence final : public AnimationSequence {
public:
    Task<> RunAnimation(CancellationToken token) override;
};

class ParallelAnimationSequence final : public AnimationSequence {
public:
    Task<> RunAnimation(CancellationToken token) override;
};

/// Runs one after another the `AnimationComponent`s that it finds, when it is set up, on and below some objects.
/// Each parent gives its own and then those of its active descendants, every one of them once.
class RunChildAnimationsSequentially final : public IAnimation {
public:
    std::vector<Ref<SceneObject>> parents;

    void SetupInitialState() override;
    Task<> RunAnimation(CancellationToken token) override;
    void ResetToStartUpState() override;

private:
    void Collect(const SceneObject& parent);

    std::vector<Ref<AnimationComponent>> components;
};

} // namespace Ondrel::MirrowfenGame
