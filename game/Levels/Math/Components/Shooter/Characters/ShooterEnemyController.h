#pragma once

#include "engine/Async/CompletionSource.h"
#include "game/Levels/Math/Components/Shooter/Characters/GrumkinWalkController.h"

namespace Ondrel::KeltorMath::Problems {

/// Walks a monster, tells of its arrival and shows its death. Its object also carries a disabled `SkeletonRootMotion`.
class ShooterEnemyController : public Component {
public:
    using GrumkinWalkAnimation = Vastrum::Infrastructure::Scene::GrumkinWalkAnimation;

    Ref<Vastrum::Infrastructure::Scene::Grumkin> grumkin;

    Vastrum::Infrastructure::Scene::Grumkin& Grumkin() const { return *grumkin; }

    /// Readies it for one of its own ways of walking, drawn at random.
    void InitializeGrumkinSkeleton();
    void InitializeGrumkinSkeleton(GrumkinWalkAnimation animation);

    /// Adds to its skeleton's sorting order.
    void ChangeOrderInLayer(int value) const;

    /// Sets out in the next frame, unless it has died by then, and takes `duration` to get there.
    Task<> MoveTo(Ref<Transform> endPosition, Seconds duration);

    /// Completes when it has arrived, which a monster that died on the way never does.
    Task<> WaitForEnemyFinish() const { return enemyFinishCompletionSource.GetTask(); }

    /// Stops it and puts a death effect in its place. The object itself stays.
    void Die();

private:
    static constexpr int walkAnimationTrackIndex = 10;

    std::shared_ptr<Vastrum::Infrastructure::Scene::GrumkinWalkController> walkController;
    CancellationSource walkCancelationToken;
    GrumkinWalkAnimation walkAnimation;
    CompletionSource<> enemyFinishCompletionSource;
};

} // namespace Ondrel::KeltorMath::Problems
