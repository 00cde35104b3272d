#pragma once

#include "engine/Scene/Template.h"
#include "game/Configuration/Sections/GameMode.h"
#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"

namespace Ondrel::KeltorMath::Problems {

/// Sends monsters from the spawn point to the end point, on the level's schedule.
class LevelEnemySpawner : public Component {
public:
    /// What `orderInLayer` grows by.
    static constexpr int OrderPerMonster = 2;

    /// Each carries a `ShooterEnemyController`.
    std::vector<Template> enemiesPool;

    Ref<Transform> spawnPosition;
    Ref<Transform> endPoint;

    /// Grows with every monster and is added to its sorting order, so that later ones are drawn in front.
    int orderInLayer = 0;

    /// Begins a level's count afresh. On a tablet it also moves the spawn point to the edge of the view.
    void Setup(const GameMode& mode);

    /// Spawns one monster now, and one after every spawn delay until the level has had all of its monsters.
    void StartSpawningEnemies();

    /// A spawn that is in progress still completes.
    void StopSpawingEnemies() { spawnTimerSubscription.Dispose(); }

    void RestartSpawningEnemies();

    /// Gives the number of monsters spawned so far. A request made during another spawn is dropped.
    Task<int> SpawnEnemy();

    float GetRemainingDistanceTo(const ShooterEnemyController& enemy) const;

    /// The monsters on the field, oldest first. Whoever shoots one removes it.
    std::vector<Ref<ShooterEnemyController>>& Enemies() { return enemies; }

    /// Counts a monster one frame after it has entered `Enemies`.
    int NumberOfSpawnedMonsters() const { return numberOfSpawnedMonsters; }

    /// Moves the point to the right edge of the main camera's view, at the height it has.
    static void AlignSpawnPoint(Transform& point);

    /// Readies the pictures of every monster in the pool.
    Task<> Prepare() override;

private:
    void OnDestroy() override { StopSpawingEnemies(); }

    Task<Ref<ShooterEnemyController>> CreateEnemy();

    /// Without a walk, the monster draws one of its own.
    ShooterEnemyController& Create(const Template& original,
                                   const ShooterEnemyController::GrumkinWalkAnimation* walk) const;

    GameMode gameMode;
    int numberOfSpawnedMonsters = 0;
    Subscription spawnTimerSubscription;
    std::vector<Ref<ShooterEnemyController>> enemies;
    bool isSpawning = false;
};

} // namespace Ondrel::KeltorMath::Problems
