/*
 * Starts the held animation by itself if `runOnStart` is set.
 */
#include "game/App/UI/UIAnimation/AnimationComponent.h"

#include "engine/Async/Waits.h"

namespace Ondrel::MirrowfenGame {

void AnimationComponent::OnStart() {
    if (runOnStart)
        RunFromTheStart(DestroyToken()).Forget();
}

Task<> AnimationComponent::RunFromTheStart(CancellationToken token) {
    SetupInitialState();
    // The starting state stands for a frame before anything moves.
    co_await NextFrame(token);
    co_await RunAnimation(token);
}

} // namespace Ondrel::MirrowfenGame
