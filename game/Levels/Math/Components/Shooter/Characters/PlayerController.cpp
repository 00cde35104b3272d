/*
 * Plays the player's actions as animations on a single skeleton track, most of them with a sound.
 * Actions set their animation through SetAnimation, which remembers the current track entry, and
 * then wait for that entry or for its length. A shot and a failed shot go back to idle through
 * Rest. Because the actions share the track and currentAnimation, one must end before the next
 * begins.
 */
#include "game/Levels/Math/Components/Shooter/Characters/PlayerController.h"

#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonAnimationExtensions.h"
#include "engine/Async/Waits.h"
#include "engine/Base/InvariantText.h"
#include "engine/Base/Log.h"
#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"

namespace Ondrel::KeltorMath::Problems {

using Vastrum::Infrastructure::SkeletonExtensions::SkeletonAnimationExtensions::WaitForAnimationComplete;
using Vastrum::Infrastructure::SkeletonExtensions::SkeletonAnimationExtensions::WaitForEvent;

namespace {

constexpr int PlayerTrack = 10;

} // namespace

Task<> PlayerController::Shoot(Ref<ShooterEnemyController> enemy, CancellationToken cancellationToken) {
    target = enemy;
    // This wait begins now because, in slow frames, the animation is over before the shot has landed.
    const Task<> finished = WaitForAnimationComplete(SetAnimation(shootAnimation, false), cancellationToken);
    shootSound->Play();
    co_await WaitForEvent(*skeleton, "shooter/fire", cancellationToken);
    shootParticle->Owner().SetActive(true);
    co_await Delay(ShotFlightTime, cancellationToken);
    enemy->Die();
    // If the animation ended during the shot's flight, this goes straight on; otherwise it lets
    // the rest of the animation play before idle replaces it.
    co_await finished;
    Rest();
}

Task<> PlayerController::ShootFail(CancellationToken cancellationToken) {
    reloadSound->Play();
    co_await WaitForAnimationComplete(SetAnimation(shootFailAnimation, false), cancellationToken);
    Rest();
}

Task<> PlayerController::Loose(CancellationToken cancellationToken) {
    looseSound->Play();
    const Seconds duration{SetAnimation(looseAnimation, false)->Clip().duration};
    co_await Delay(duration, cancellationToken);
}

Task<> PlayerController::OnActivate() {
    const std::shared_ptr<TrackEntry> entry = SetAnimation(prepareAnimation, false);
    co_await WaitForAnimationComplete(entry, DeactivateCancellationToken());
    // An action may have begun in the frame since, and would wait for ever if its animation were replaced.
    if (currentAnimation == entry)
        SetAnimation(idleAnimation, true);
}

std::shared_ptr<TrackEntry> PlayerController::SetAnimation(const std::string& name, bool isLoop) {
    Log::Info("[PlayerController]: set animation: {}, isLoop: {}", name, InvariantText(isLoop));
    // For the name that is already current, isLoop has no effect and the old entry is returned.
    // Two shots in a row both play only because Rest sets the idle animation between them.
    if (!currentAnimation || currentAnimation->Clip().name != name)
        currentAnimation = skeleton->GetState().SetAnimation(PlayerTrack, name, isLoop);
    return currentAnimation;
}

void PlayerController::Rest() {
    SetAnimation(idleAnimation, true);
    shootParticle->Owner().SetActive(false);
}

} // namespace Ondrel::KeltorMath::Problems
