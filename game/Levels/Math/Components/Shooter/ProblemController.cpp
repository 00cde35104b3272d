/*
 * Plays a level from the count-down to its result. OnActivate runs the count-down and launches
 * StartGame, which readies the spawner and the task panel and then repeats PlayTurn while the
 * status is Running. Each turn races the player against the nearest monster, and the outcome
 * changes the score or ends the level. The token taken on activation is passed down through the
 * turns, so that deactivation stops the game.
 */
#include "game/Levels/Math/Components/Shooter/ProblemController.h"

#include "core/StateManagment/StateMachine.h"
#include "core/System/Extensions/EnumerableExtensions.h"
#include "engine/Async/Combinators.h"
#include "engine/Async/Waits.h"
#include "game/App/Analytics/GameAnalytics.h"
#include "game/Levels/Math/Components/Shooter/Characters/PlayerController.h"
#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"
#include "game/Levels/Math/Components/Shooter/LevelEnemySpawner.h"
#include "game/Levels/Math/Components/UI/LevelProgressBar.h"
#include "game/Levels/Math/Components/UI/LevelTaskPanel.h"
#include "game/Levels/Math/Components/UI/MathCountDown.h"
#include "game/Scenes/Level/CompletedLevel.h"
#include "game/Scenes/Level/PlayedLevel.h"

namespace Ondrel::KeltorMath::Problems {

using Core::Analytics::AnalyticsGameHostExtensions::Analytics;
using Core::StateManagment::State;
namespace LevelsAnalytics = Vastrum::Zephrane::App::LevelsAnalytics;

namespace {

/// On top of the fumble.
constexpr Seconds PenaltyTime = 1.5s;

/// Whether the monster arrives before the player is done. A tie goes to the player.
Task<bool> ArrivesFirst(Task<> arrival, Task<> playersPart, CancellationToken token) {
    // The player's task is listed first and so has index 0; any other index means the arrival.
    // Changing the order would turn the result round.
    const std::size_t winner = co_await WithCancellation(WhenAny({playersPart, arrival}), token);
    co_return winner != 0;
}

} // namespace

Task<> ProblemController::OnActivate() {
    const CancellationToken token = DeactivateCancellationToken();
    const PlayedLevel played = PlayedLevel::Current();
    gameMode = played.Mode();
    LevelsAnalytics::LevelStarted(Analytics(), played.level, gameMode.numberOfMonsters);
    played.level.Status().SetValue(LevelStatus::Running);

    co_await RunCountdown(token);
    // The game isn't awaited, so activation is complete once the count-down is over.
    StartGame(token).Forget();
}

Task<> ProblemController::RunCountdown(CancellationToken token) {
    countDown->Owner().Get<State>().Set();
    co_await countDown->Run(token);
}

Task<> ProblemController::StartGame(CancellationToken token) {
    taskPanel->Owner().Get<State>().Set();
    co_await NextFrame(token);
    enemySpawner->Setup(gameMode);
    taskPanel->Setup();
    co_await NextFrame(token);

    score = {};
    taskPanel->ShowNewProblem().Forget();
    enemySpawner->StartSpawningEnemies();
    LevelStatus status = LevelStatus::Running;
    while ((status = co_await PlayTurn(token)) == LevelStatus::Running)
        PrepareNextTurn();

    if (status == LevelStatus::CompletedUnsuccessfully)
        co_await Lose(token);
    OnLevelStatusUpdated(status);
}

Task<LevelStatus> ProblemController::PlayTurn(CancellationToken token) {
    // The arrival is taken once and serves both races of the turn. A monster that becomes the
    // nearest later doesn't count until the next turn.
    const Task<> arrival = NextArrival();
    const Task<bool> answer = taskPanel->WaitForUserAnswer();
    if (co_await ArrivesFirst(arrival, answer, token))
        co_return LevelStatus::CompletedUnsuccessfully;

    // A right answer ends the race: the shot is awaited by itself, and an arrival during it
    // doesn't lose the level. After a wrong answer the same monster can still arrive during the
    // fumble and the penalty.
    if (answer.Result())
        co_await OnPlayerAnsweredCorrectly(token);
    else if (co_await ArrivesFirst(arrival, OnPlayerAnsweredIncorrectly(token), token))
        co_return LevelStatus::CompletedUnsuccessfully;

    // With 3 monsters in the mode, the third right answer makes this 3 >= 3 and wins. A wrong
    // answer leaves the count alone, so the level goes on.
    const bool isWon = score.numberOfDefeatedMonsters >= gameMode.numberOfMonsters;
    co_return isWon ? LevelStatus::CompletedSuccessfully : LevelStatus::Running;
}

Task<> ProblemController::OnPlayerAnsweredCorrectly(CancellationToken token) {
    ++score.numberOfDefeatedMonsters;
    progressBar->Decrease(1);
    // A spawn that has failed, or waits for a developer's choice, leaves the field empty: the shot keeps for the next.
    co_await WaitUntil([spawner = enemySpawner] { return !spawner->Enemies().empty(); }, token);
    // The target is chosen after the wait, so it may be a monster that wasn't there when the turn
    // began.
    const Ref<ShooterEnemyController> target = GetClosestEnemy();
    co_await player->Shoot(target, token);
    // It must leave the list before the next turn, or it could be picked as the nearest again, and
    // a monster that died on its way never reports an arrival.
    std::erase(enemySpawner->Enemies(), target);
}

Task<> ProblemController::OnPlayerAnsweredIncorrectly(CancellationToken token) {
    ++score.numberOfMistakes;
    co_await player->ShootFail(token);
    co_await Delay(PenaltyTime);
}

void ProblemController::PrepareNextTurn() const {
    // When every monster so far has been defeated, say 2 of 2, the next one comes at once instead
    // of at the next tick, and the delay starts afresh.
    if (enemySpawner->NumberOfSpawnedMonsters() == score.numberOfDefeatedMonsters)
        enemySpawner->RestartSpawningEnemies();
    taskPanel->ShowNewProblem().Forget();
}

Task<> ProblemController::Lose(CancellationToken token) {
    enemySpawner->StopSpawingEnemies();
    taskPanel->DisableAbilityToAnswer();
    co_await player->Loose(token);
}

Task<> ProblemController::NextArrival() const {
    // On an empty field the arrival never completes, so only the answer can end the race.
    return enemySpawner->Enemies().empty() ? Task<>::Never() : GetClosestEnemy()->WaitForEnemyFinish();
}

Ref<ShooterEnemyController> ProblemController::GetClosestEnemy() const {
    // The list must not be empty here. One caller tests for that and the other waits for a monster
    // first.
    return Core::EnumerableExtensions::MinBy(enemySpawner->Enemies(), [this](const Ref<ShooterEnemyController>& enemy) {
        return enemySpawner->GetRemainingDistanceTo(*enemy);
    });
}

void ProblemController::OnLevelStatusUpdated(LevelStatus status) const {
    const PlayedLevel played = PlayedLevel::Current();
    LevelsAnalytics::LevelCompleted(Analytics(), played.level, gameMode.numberOfMonsters,
                                    score.numberOfDefeatedMonsters, duration, status, score.numberOfMistakes);
    if (status == LevelStatus::CompletedSuccessfully)
        CompletedLevel::OnCurrentLevelCompletedSuccessfully(&played.section).Forget();
    else
        CompletedLevel::OnCurrentLevelCompletedUnsuccessfully(&played.section).Forget();
}

} // namespace Ondrel::KeltorMath::Problems
