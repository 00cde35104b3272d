/*
 * Creates monsters at the spawn point and sends them to the end point, one at once and then at
 * most one per interval. Each passes from CreateEnemy through Create into enemies, and a frame
 * later it sets out and is counted in numberOfSpawnedMonsters. Setup has to run before
 * StartSpawningEnemies, because it stores the mode that gives the delay, the total and the walking
 * time.
 */
#include "game/Levels/Math/Components/Shooter/LevelEnemySpawner.h"

#include "core/System/Extensions/EnumerableExtensions.h"
#include "engine/Async/Combinators.h"
#include "engine/Async/Waits.h"
#include "engine/Base/ScopeExit.h"
#include "engine/Graphics/Camera.h"
#include "engine/Reactive/Operators.h"
#include "game/App/DevSettings/DevelopmentSettings.h"
#include "game/App/State/GameSettings.h"
#include "game/Scenes/Level/Dialogs/LevelGrumkinSelectionDialog/LevelGrumkinSelectionDialog.h"

namespace Ondrel::KeltorMath::Problems {

void LevelEnemySpawner::Setup(const GameMode& mode) {
    enemies.clear();
    gameMode = mode;
    numberOfSpawnedMonsters = 0;
    if (MirrowfenGame::GameSettings::App::GetDeviceScreenType() == MirrowfenGame::DeviceScreenType::Tablet)
        AlignSpawnPoint(*spawnPosition);
}

void LevelEnemySpawner::StartSpawningEnemies() {
    SpawnEnemy().Forget();
    // The limit is checked at each tick. With a total of 5, ticks do nothing once the count is 5,
    // though the timer runs until it is disposed of.
    spawnTimerSubscription = Interval(gameMode.spawnDelay).Subscribe([this](Unit) {
        if (numberOfSpawnedMonsters < gameMode.numberOfMonsters)
            SpawnEnemy().Forget();
    });
}

void LevelEnemySpawner::RestartSpawningEnemies() {
    StopSpawingEnemies();
    StartSpawningEnemies();
}

Task<int> LevelEnemySpawner::SpawnEnemy() {
    // The exchange tests and sets the flag in one step. A dropped request returns before the scope
    // guard exists, so it can't clear the flag of the spawn that is still running.
    if (std::exchange(isSpawning, true))
        co_return numberOfSpawnedMonsters;
    // Also after a failure, or no monster would ever come again.
    const ScopeExit finish([this] { isSpawning = false; });

    const Ref<ShooterEnemyController> enemy = co_await CreateEnemy();
    // Starting from 0, the first monster has 2 added to its order and the second 4.
    orderInLayer += OrderPerMonster;
    enemy->ChangeOrderInLayer(orderInLayer);
    enemies.push_back(enemy);

    co_await NextFrame(DestroyToken());
    enemy->MoveTo(endPoint, gameMode.enemiesMovementDuration).Forget();
    co_return ++numberOfSpawnedMonsters;
}

float LevelEnemySpawner::GetRemainingDistanceTo(const ShooterEnemyController& enemy) const {
    return glm::distance(endPoint->Position(), enemy.GetTransform().Position());
}

void LevelEnemySpawner::AlignSpawnPoint(Transform& point) {
    const Camera* camera = Camera::Main();
    if (!camera)
        throw MissingReferenceError(typeid(Camera));
    // Half the view's width is added to the camera's centre: a camera at x = 3 with a view 20 wide
    // puts the point at x = 13.
    point.SetPosition({camera->GetTransform().Position().x + camera->ViewSize().x / 2, point.Position().y, 0});
}

Task<> LevelEnemySpawner::Prepare() {
    std::vector<Task<>> monsters;
    monsters.reserve(enemiesPool.size());
    for (const Template& monster : enemiesPool)
        monsters.push_back(monster.Prototype().Prepare());
    return WhenAll(monsters);
}

Task<Ref<ShooterEnemyController>> LevelEnemySpawner::CreateEnemy() {
    if (!DevelopmentSettings::IsDevelopmentModeSupported() || !DevelopmentSettings::IsLevelGrumkinSelectionEnabled())
        co_return Create(Core::EnumerableExtensions::TakeRandomItem(enemiesPool), nullptr);
    // The spawn stays in progress while the dialog is open, so timer ticks in that time add no
    // monsters.
    const auto selected = co_await LevelGrumkinSelectionDialog::ShowFor(enemiesPool);
    co_return Create(selected.GrumkinTemplate, selected.WalkAnimation);
}

ShooterEnemyController& LevelEnemySpawner::Create(const Template& original,
                                                  const ShooterEnemyController::GrumkinWalkAnimation* walk) const {
    SceneObject& object = Instantiate(original, spawnPosition->Position());
    try {
        auto& enemy = object.Get<ShooterEnemyController>();
        walk ? enemy.InitializeGrumkinSkeleton(*walk) : enemy.InitializeGrumkinSkeleton();
        return enemy;
    } catch (...) {
        // It would stand at the spawn point for good, out of the player's reach.
        Destroy(object);
        throw;
    }
}

} // namespace Ondrel::KeltorMath::Problems
