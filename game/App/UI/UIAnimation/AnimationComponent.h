#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Component.h"

namespace Ondrel::MirrowfenGame {

/// An animation of the interface, alone or made of others. One that is shared-owned stays in memory while it runs.
class IAnimation : public std::enable_shared_from_this<IAnimation> {
public:
    virtual ~IAnimation() = default;

    /// Remembers how the target is, and puts it as the animation starts.
    virtual void SetupInitialState() = 0;

    /// From wherever the target stands. Cancelling stops it there.
    virtual Task<> RunAnimation(CancellationToken cancelletionToken) = 0;

    /// Puts back what `SetupInitialState` remembered.
    virtual void ResetToStartUpState() = 0;
};

/// Holds an animation in a scene.
class AnimationComponent final : public Component {
public:
    std::shared_ptr<IAnimation> animationSequence;

    /// Sets the animation up when this starts, and runs it a frame later.
    bool runOnStart = false;

    void SetupInitialState() const { animationSequence->SetupInitialState(); }
    Task<> RunAnimation(const CancellationToken& token) const { return animationSequence->RunAnimation(token); }
    void ResetToStartUpState() const { animationSequence->ResetToStartUpState(); }

private:
    void OnStart() override;
    Task<> RunFromTheStart(CancellationToken token);
};

} // namespace Ondrel::MirrowfenGame
