/*
 * Checks when the spawner brings monsters, how it counts them and where it puts them. Each test
 * enters a scene, sets the spawner up with the number of monsters for the level, and then moves
 * time on by hand with Run, Step or SpawnTimesWithin. The expected times follow from an interval
 * of 15 seconds that starts with a monster at once.
 */
#include "tests/game/Field/FieldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class SpawnerTest : public FieldTest {
protected:
    SpawnerTest() { frameTime = 100ms; }

    /// The whole seconds from now at which monsters come.
    std::vector<int> SpawnTimesWithin(Seconds duration) const {
        // Monsters that are already there are not reported, and none may leave meanwhile, or a
        // newcomer would go unnoticed. Times are rounded, so one seen after 15.1 seconds counts as
        // 15.
        std::vector<int> times;
        std::size_t known = Enemies().size();
        for (const auto start = Time::Now(); !Time::HasReached(start + duration); Step())
            for (; known < Enemies().size(); ++known)
                times.push_back(static_cast<int>(std::lround((Time::Now() - start).count())));
        return times;
    }
};

TEST_F(SpawnerTest, SpawnsAtOnceAndThenOnScheduleUntilTheLevelHasHadAll) {
    Enter();
    SetUpSpawner(3);
    field.spawner->StartSpawningEnemies();
    EXPECT_EQ(Enemies().size(), 1);
    // A monster is counted when its spawn is finished, not when it appears.
    EXPECT_EQ(field.spawner->NumberOfSpawnedMonsters(), 0);

    // Seventy seconds would have room for monsters at 45 and 60 too, but the level's three have
    // come by 30.
    EXPECT_THAT(SpawnTimesWithin(70s), ElementsAre(15, 30));
    EXPECT_EQ(field.spawner->NumberOfSpawnedMonsters(), 3);
    EXPECT_EQ(FigureOf(*Enemies()[0]).sortingOrder, 2);
    EXPECT_EQ(FigureOf(*Enemies()[2]).sortingOrder, 6);
}

TEST_F(SpawnerTest, ARestartBeginsTheIntervalAnewAndAStopEndsIt) {
    Enter();
    SetUpSpawner(9);
    field.spawner->StartSpawningEnemies();
    Run(10s);
    field.spawner->RestartSpawningEnemies();
    ASSERT_EQ(Enemies().size(), 2);
    EXPECT_LT(field.spawner->GetRemainingDistanceTo(*Enemies()[0]),
              field.spawner->GetRemainingDistanceTo(*Enemies()[1]));
    // The old schedule would have brought one after 5 seconds.
    EXPECT_THAT(SpawnTimesWithin(20s), ElementsAre(15));

    field.spawner->StopSpawingEnemies();
    EXPECT_THAT(SpawnTimesWithin(40s), ElementsAre());
}

TEST_F(SpawnerTest, DropsARequestDuringASpawnAndEndsQuietlyWithItsScene) {
    Enter();
    SetUpSpawner(9);
    const Task<int> first = field.spawner->SpawnEnemy();
    // The first spawn is still under way, so this request ends at once with 0.
    EXPECT_EQ(field.spawner->SpawnEnemy().Result(), 0);
    EXPECT_EQ(Await(first), 1);
    EXPECT_EQ(Enemies().size(), 1);

    field.spawner->StartSpawningEnemies();
    // The spawner goes while its second monster is still being made; that one stays, and no third
    // follows.
    Destroy(field.spawner->Owner());
    Run(20s);
    EXPECT_EQ(ActiveComponents<Monster>().size(), 2);
}

TEST_F(SpawnerTest, AFailedSpawnIsLoggedLeavesNothingBehindAndDoesNotStopTheNext) {
    Enter();
    SetUpSpawner(1);
    const Template lame("Lame", [](SceneObject& root) { root.Add<Monster>(); });
    const std::vector<Template> pool = std::exchange(field.spawner->enemiesPool, {});
    field.spawner->StartSpawningEnemies();
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Can't get random item from empty source")));

    // This template has a Monster and nothing else, so the tick at 15 seconds fails as well.
    field.spawner->enemiesPool = {lame};
    Run(16s);
    EXPECT_EQ(log.TakeErrors().size(), 1);
    EXPECT_TRUE(ActiveComponents<Monster>().empty());

    field.spawner->enemiesPool = pool;
    Run(15s);
    // The level allows one monster, so the two failures have not used up its number.
    EXPECT_EQ(field.spawner->NumberOfSpawnedMonsters(), 1);
}

TEST_F(SpawnerTest, OnlyATabletMovesTheSpawnPointToTheEdgeOfTheView) {
    constexpr Vector3 Authored{7, 1, 3};
    for (const glm::ivec2 screen : {Phone, Tablet}) {
        Enter(screen);
        // Placed before the set-up, which is what moves it on a tablet: x goes to the right edge,
        // y stays 1 and z becomes 0.
        field.spawner->spawnPosition->SetPosition(Authored);
        SetUpSpawner(1);
        const Vector3 expected = screen == Tablet ? Vector3{View().max.x, 1, 0} : Authored;
        EXPECT_LT(glm::distance(field.spawner->spawnPosition->Position(), expected), 0.001f);
        EXPECT_EQ(field.burrow->Owner().IsActive(), screen == Phone);
        EXPECT_EQ(field.camera->playerCamera->framing.screenX,
                  (screen == Tablet ? field.camera->tabletOffset : field.camera->phoneOffset).x);
    }
}

} // namespace
} // namespace Testing
