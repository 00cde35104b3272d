/*
 * Takes a monster from its choice of walk, through the walk itself, to its death. Initialising
 * stores walkAnimation, which MoveTo hands to the walk controller, so it has to come first. Die
 * cancels walkCancelationToken, and MoveTo checks for that both before it sets out and after the
 * walk has ended.
 */
#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"

#include "core/System/Extensions/EnumerableExtensions.h"
#include "core/System/Scene/SceneObjectExtensions.h"
#include "engine/Async/Waits.h"

namespace Ondrel::KeltorMath::Problems {

namespace {

constexpr Seconds GraphicsLifeAfterDeath = 5s;

} // namespace

void ShooterEnemyController::InitializeGrumkinSkeleton() {
    InitializeGrumkinSkeleton(Core::EnumerableExtensions::TakeRandomItem(grumkin->walkAnimations));
}

void ShooterEnemyController::InitializeGrumkinSkeleton(GrumkinWalkAnimation animation) {
    grumkin->directionState->ChangeState(*grumkin->directionState->initialState);
    walkAnimation = std::move(animation);
    grumkin->skeleton->GetState().SetAnimation(walkAnimationTrackIndex, walkAnimation.baseAnimation, true);
}

void ShooterEnemyController::ChangeOrderInLayer(int value) const {
    if (auto* renderer = Owner().FindInChildren<SkeletonAnimation>())
        renderer->sortingOrder += value;
}

Task<> ShooterEnemyController::MoveTo(Ref<Transform> endPosition, Seconds duration) {
    co_await NextFrame();
    if (!IsAlive() || walkCancelationToken.IsCancelled())
        co_return;

    walkController = std::make_shared<Vastrum::Infrastructure::Scene::GrumkinWalkController>(
        *grumkin, walkAnimation, std::nullopt, walkAnimationTrackIndex, Owner().Get<SkeletonRootMotion>());
    // This replaces the source that Die cancels, so it must follow the check above, or an earlier
    // death would be forgotten. The link to DestroyToken also ends the walk when the object is
    // destroyed.
    walkCancelationToken = CancellationSource::LinkedTo({DestroyToken()});
    const CancellationToken stopped = walkCancelationToken.Token();
    // Move also ends normally when it is cancelled, so only the token can tell an arrival from a
    // death.
    co_await walkController->Move(GetTransform().Position(), endPosition->Position(), duration, stopped);
    if (!stopped.IsCancelled())
        enemyFinishCompletionSource.TrySetResult();
}

void ShooterEnemyController::Die() {
    walkCancelationToken.Cancel();
    Core::EnumerableExtensions::TakeRandomItem(grumkin->deathEffects)->SetActive(true);

    // A monster that a projectile has killed can still be shot, long after its graphics have gone.
    std::erase_if(grumkin->graphicObjects, std::logical_not());
    // The graphics vanish at once, while their objects live on for five more seconds.
    Core::SceneObjectExtensions::SetActive(grumkin->graphicObjects, false);
    for (const Ref<SceneObject>& graphic : grumkin->graphicObjects)
        Destroy(*graphic, GraphicsLifeAfterDeath);
}

} // namespace Ondrel::KeltorMath::Problems
