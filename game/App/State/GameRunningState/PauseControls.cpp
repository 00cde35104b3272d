/*
 * Ties scene objects to the pause flag. The component turns each value it hears into showing or
 * hiding its object, and the two buttons only set the flag.
 */
#include "game/App/State/GameRunningState/PauseControls.h"

#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"
#include "engine/Base/ScopeExit.h"
#include "game/App/State/Game.h"

namespace Ondrel::App {

using MirrowfenGame::Game;

void GameRunningStateComponent::OnStart() {
    // The exchange yields false once and true from then on, so the first value is applied without
    // animation.
    Keep(Game::Instance().RunningState().IsPaused().Subscribe(
        [this](bool isPaused) { UpdateState(isPaused, std::exchange(updateWithAnimation, true)); }));
}

void GameRunningStateComponent::UpdateState(bool isGamePaused, bool withAnimation) {
    // With isEnabledForPausedState false and the game running, false == false makes the object
    // wanted.
    const bool isWanted = isGamePaused == isEnabledForPausedState;
    // Compares goals, so a repeated value does not restart an animation.
    if (std::exchange(isShown, isWanted) == isWanted)
        return;
    // Cancels the old transition before its source is replaced, since Play takes its token from
    // this member.
    transition.Cancel();
    transition = CancellationSource::LinkedTo({DestroyToken()});
    (isWanted ? Activate(withAnimation) : Deactivate(withAnimation)).Forget();
}

Task<> GameRunningStateComponent::Activate(bool withAnimation) {
    Owner().SetActive(true);
    if (withAnimation && showAnimation)
        co_await Play(showAnimation);
}

Task<> GameRunningStateComponent::Deactivate(bool withAnimation) {
    if (withAnimation && hideAnimation)
        co_await Play(hideAnimation);
    Owner().SetActive(false);
}

Task<> GameRunningStateComponent::Play(Ref<TimelinePlayer> animation) {
    // An animation that is given up must not go on fighting the one that follows it.
    const ScopeExit stopping([animation] {
        // Runs however the wait ends, and the player may be gone by then.
        if (animation)
            animation->Stop();
    });
    co_await Vastrum::Infrastructure::Extensions::TimelinePlayerExtensions::PlayAsync(animation, transition.Token());
}

Task<> PauseGameButton::NavigateTo() {
    Game::Instance().RunningState().PauseGame();
    return Task<>::Completed();
}

Task<> ResumeGameButton::NavigateTo() {
    Game::Instance().RunningState().ResumeGame();
    return Task<>::Completed();
}

} // namespace Ondrel::App
