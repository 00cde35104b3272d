#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Async/FrameLoop.h"
#include "game/Configuration/Sections/GameMode.h"
#include "game/Configuration/Sections/Level.h"

namespace Ondrel::KeltorMath::Problems {

class LevelEnemySpawner;
class LevelProgressBar;
class LevelTaskPanel;
class MathCountDown;
class PlayerController;
class ShooterEnemyController;

/// Runs the played level: the count-down, and then turns in which the answer races the nearest monster's arrival.
///
/// Disabling it abandons the level, which is then neither won nor lost.
class ProblemController final : public Core::ReactiveBaseComponent {
public:
    Ref<LevelTaskPanel> taskPanel;
    Ref<LevelProgressBar> progressBar;
    /// This and the task panel are states of one machine.
    Ref<MathCountDown> countDown;
    Ref<PlayerController> player;
    Ref<LevelEnemySpawner> enemySpawner;

private:
    struct Score {
        int numberOfDefeatedMonsters = 0;
        int numberOfMistakes = 0;
    };

    Task<> OnActivate() override;
    void OnFixedUpdate() override { duration += Time::FixedDelta; }

    Task<> RunCountdown(CancellationToken token);
    Task<> StartGame(CancellationToken token);

    /// Gives the level's status after the turn.
    Task<LevelStatus> PlayTurn(CancellationToken token);
    Task<> OnPlayerAnsweredCorrectly(CancellationToken token);
    Task<> OnPlayerAnsweredIncorrectly(CancellationToken token);
    void PrepareNextTurn() const;
    Task<> Lose(CancellationToken token);

    Task<> NextArrival() const;
    Ref<ShooterEnemyController> GetClosestEnemy() const;
    void OnLevelStatusUpdated(LevelStatus status) const;

    GameMode gameMode;
    /// Game time since the scene started.
    Seconds duration{0};
    Score score;
};

} // namespace Ondrel::KeltorMath::Problems
