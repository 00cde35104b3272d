#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"

namespace Ondrel::KeltorMath::Problems {

class LevelEnemySpawner;
class ShooterEnemyController;

/// The player's character. Await each of its actions before starting the next.
class PlayerController : public Core::ReactiveBaseComponent, public ISkeletonDataProvider {
public:
    /// From the fire event to the monster's death.
    static constexpr Seconds ShotFlightTime = 0.4s;

    Ref<SkeletonAnimation> skeleton;
    std::string idleAnimation;

    /// It must fire the event "shooter/fire".
    std::string shootAnimation;
    std::string shootFailAnimation;
    std::string prepareAnimation;
    std::string looseAnimation;

    /// Its object is switched on from the fire event to the end of the shot.
    Ref<Component> shootParticle;

    Ref<AudioSource> shootSound;
    Ref<AudioSource> reloadSound;
    Ref<AudioSource> looseSound;
    Ref<LevelEnemySpawner> spawner;

    /// Fires, kills the monster when the shot has had time to reach it, and ends back in the idle animation.
    Task<> Shoot(Ref<ShooterEnemyController> enemy, CancellationToken cancellationToken);

    Task<> ShootFail(CancellationToken cancellationToken);

    /// Takes as long as the lose animation, and stays in it.
    Task<> Loose(CancellationToken cancellationToken);

    /// The monster that the latest shot is meant for.
    const Ref<ShooterEnemyController>& Target() const { return target; }

    std::shared_ptr<const SkeletonData> SkeletonDataAsset() const override { return skeleton->skeletonData; }

protected:
    Task<> OnActivate() override;

private:
    /// The animation that was set last is left as it is, even if it has finished.
    std::shared_ptr<TrackEntry> SetAnimation(const std::string& name, bool isLoop);

    void Rest();

    std::shared_ptr<TrackEntry> currentAnimation;
    Ref<ShooterEnemyController> target;
};

} // namespace Ondrel::KeltorMath::Problems
