#pragma once

#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"
#include "tests/support/Scene/SceneTest.h"

namespace Testing {

class MonsterTest : public SceneTest {
protected:
    using Monster = Ondrel::KeltorMath::Problems::ShooterEnemyController;

    /// Pairs of an animation and the fastest that it may be played.
    using Paces = std::vector<std::pair<std::string, float>>;

    /// A monster at half size that stands at (8, -2), ready to walk.
    static Monster& SpawnMonster(const std::shared_ptr<const Engine::SkeletonData>& data, const Paces& paces);

    /// Sends it to (-3, -2) in 20 seconds.
    static Engine::Task<> Send(Monster& monster);

    static bool IsDead(const Monster& monster);
};

} // namespace Testing
