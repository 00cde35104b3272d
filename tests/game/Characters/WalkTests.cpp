/*
 * Follows monsters on their walk: how a pace is chosen, when they arrive, and what becomes of the
 * walk if they are killed or destroyed on the way. Two tasks matter here. The one from `Send` ends
 * when the walking is over for whatever reason, while the one from `WaitForEnemyFinish` completes
 * on arrival and stays open for a monster that died. The last tests cover a projectile's choice of
 * target and a container that passes on another object's skeleton.
 */
#include "game/Levels/Math/Components/Shooter/Characters/Projectile.h"
#include "game/Levels/Math/Components/Shooter/Characters/SkeletonAnimationContainer.h"
#include "tests/game/Characters/MonsterTest.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Skeleton/IsAt.h"
#include "tests/support/Skeleton/Puppet.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vastrum::Infrastructure::Scene;

class MonsterWalkTest : public MonsterTest {
protected:
    // The standard route needs a time scale of 0.88 from the puppet's walk, so a limit of 1 lets
    // it through.
    static Monster& SpawnPuppet() { return SpawnMonster(Puppet(), {{"walk", 1}}); }
    static const TrackEntry& Playing(const Monster& monster) {
        return *monster.Grumkin().skeleton->GetState().Current(10);
    }
};

TEST_F(MonsterWalkTest, PlaysTheFirstVariationThatIsFastEnough) {
    // The walk needs a time scale of 0.88 for this route. That is within 0.9, so the slow monster
    // walks although it could also run. It is above 0.8, so the brisk one falls through to the
    // run, which needs only 0.367.
    Monster& slow = SpawnMonster(Puppet(), {{"walk", 0.9f}, {"run", 1}});
    Monster& brisk = SpawnMonster(Puppet(), {{"walk", 0.8f}, {"run", 1}});
    Send(slow).Forget();
    Send(brisk).Forget();
    // Sending does not change the clip yet: the walk begins in the next frame.
    EXPECT_EQ(Playing(slow).Clip().name, "idle");
    Step();
    EXPECT_EQ(Playing(slow).Clip().name, "walk");
    EXPECT_NEAR(Playing(slow).timeScale, 0.88, 1e-5);
    EXPECT_THAT(log.Messages(), testing::Contains("[GrumkinWalkController.Move]: selected animation info: "
                                                  "[run]: timescele: 0.36666667, maxTimeScale: 1"));
}

TEST_F(MonsterWalkTest, StandsStillWhenNoVariationIsFastEnoughUnlessOneIsFixed) {
    // The route needs 0.37 from the run and 0.88 from the walk, so a limit of 0.1 rules out both.
    // The error names the gait, "Gait", as `SpawnMonster` called it.
    Monster& monster = SpawnMonster(Puppet(), {{"run", 0.1f}, {"walk", 0.1f}});
    EXPECT_RAISES(Await(Send(monster)), InvalidOperationError, "Gait");
    EXPECT_EQ(Playing(monster).Clip().name, "idle");
    EXPECT_FALSE(monster.WaitForEnemyFinish().IsCompleted());

    const GrumkinWalkAnimation& gait = monster.Grumkin().walkAnimations.front();
    // A controller that is handed one variation plays it without regard to its limit. One unit in
    // one second takes a time scale of about 1.6 here, far above the 0.1 allowed, and the walk
    // still runs to its end.
    GrumkinWalkController fixed(monster.Grumkin(), gait, gait.animationVariations.back(), 10,
                                monster.Owner().Get<SkeletonRootMotion>());
    const Task<> walk = fixed.Move({8, -2, 0}, {7, -2, 0}, 1s);
    EXPECT_EQ(Playing(monster).Clip().name, "walk");
    Await(walk);
}

TEST_F(MonsterWalkTest, EveryWalkOfEveryGrumkinArrivesOnTimeAtAnyFrameRate) {
    std::vector<std::pair<std::shared_ptr<const SkeletonData>, std::string>> walks;
    for (const char* kind : {"boulder", "fuzzball", "toadstool", "stilter", "jelly"})
        for (const auto& clip : SkeletonData::Load(kind)->clips)
            if (clip->name.ends_with("-slow") || clip->name.ends_with("-brisk"))
                walks.emplace_back(SkeletonData::Load(kind), clip->name);
    // Keeps the test from passing on an empty list if the clips are renamed and the suffixes no
    // longer match.
    ASSERT_GE(walks.size(), 20);

    for (const int framesPerSecond : {4, 30, 120}) {
        frameTime = 1.0s / framesPerSecond;
        std::vector<Task<>> arrivals;
        for (const auto& [data, walk] : walks) {
            // The limit of 10 is generous on purpose, so that the single variation is accepted and
            // the test is about timing alone.
            Monster& monster = SpawnMonster(data, {{walk, 10}});
            Send(monster).Forget();
            arrivals.push_back(monster.WaitForEnemyFinish());
        }
        // This is exactly the 20 seconds of the walk, for example 80 frames of 0.25 seconds at 4
        // frames a second. Nobody may have arrived by then, and two more frames must be enough for
        // everyone, however long a frame is.
        Step(20 * framesPerSecond);
        EXPECT_TRUE(std::ranges::none_of(arrivals, &Task<>::IsCompleted)) << framesPerSecond;
        Step(2);
        EXPECT_TRUE(std::ranges::all_of(arrivals, &Task<>::IsCompleted)) << framesPerSecond;
    }
}

TEST_F(MonsterWalkTest, StaysWhereItArrivedWhileTheWalkFadesOut) {
    Monster& monster = SpawnPuppet();
    Await(Send(monster));
    const float arrivedAt = monster.GetTransform().Position().x;
    EXPECT_NEAR(arrivedAt, -3, 0.02);
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // Looks at the follower of the root bone, since the fading clip could still shift the bone
        // while the monster's own object stands still.
        ASSERT_THAT(monster.Grumkin().RootMotionBoneFollower().GetTransform().Position(), IsAt(arrivedAt, -2));
    }
}

TEST_F(MonsterWalkTest, AKilledMonsterNeverArrivesAndLosesItsGraphicsAfterFiveSeconds) {
    Monster& monster = SpawnPuppet();
    // Held from before the death, because the reference turning empty is how the test sees that
    // the figure was destroyed.
    const Ref<SceneObject> figure = monster.Grumkin().graphicObjects.front();
    const Task<> walk = Send(monster);
    // One second short of arrival, so the monster dies while it is still walking.
    Run(19s);
    monster.Die();
    EXPECT_TRUE(IsDead(monster));
    // At 4.9 seconds the figure is hidden but still exists, and at 5.1 it is gone.
    Run(4.9s);
    EXPECT_FALSE(figure->IsActive());
    Run(0.2s);
    EXPECT_FALSE(figure);
    EXPECT_EQ(walk.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(monster.WaitForEnemyFinish().IsCompleted());
    EXPECT_NO_THROW(monster.Die());
}

TEST_F(MonsterWalkTest, AWalkEndsQuietlyWhenTheMonsterIsKilledBeforeItOrDestroyedAtAnyTime) {
    Monster& killed = SpawnPuppet();
    const Task<> neverBegun = Send(killed);
    killed.Die();
    Await(neverBegun);

    // With 0 frames the monster is destroyed before its walk has begun, with 100 in the middle of
    // it. Both tasks are taken beforehand, as the monster cannot be asked afterwards.
    for (const int frames : {0, 100}) {
        Monster& monster = SpawnPuppet();
        const Task<> arrival = monster.WaitForEnemyFinish();
        const Task<> walk = Send(monster);
        Step(frames);
        Destroy(monster.Owner());
        Await(walk);
        EXPECT_FALSE(arrival.IsCompleted());
    }
}

TEST_F(MonsterWalkTest, AProjectileKillsOnlyWhatCarriesItsTag) {
    Monster& monster = SpawnPuppet();
    // Stands on the same spot as the tagged monster, so the shot touches both and the tag alone
    // decides who dies.
    Monster& bystander = SpawnPuppet();
    monster.Owner().tag = "Enemy";
    monster.Owner().Add<BoxCollider2D>();
    bystander.Owner().Add<BoxCollider2D>();
    SceneObject& shot = Spawn([](SceneObject& root) {
        root.Add<Projectile>().enemyTag = "Enemy";
        root.Add<CircleCollider2D>().isTrigger = true;
    });
    Step();
    EXPECT_FALSE(shot.Get<Projectile>().HasReachedTarget());
    shot.GetTransform().SetPosition({8, -2, 0});
    Step();
    EXPECT_TRUE(shot.Get<Projectile>().HasReachedTarget());
    EXPECT_TRUE(IsDead(monster));
    EXPECT_FALSE(IsDead(bystander));
}

TEST_F(MonsterWalkTest, AContainerPresentsASkeletonThatIsOnAnotherObject) {
    SceneObject& root = SpawnPuppet().Owner();
    // The `SkeletonAnimation` is on the child figure. The lookup by interface on the root has to
    // reach it through the container.
    root.Add<SkeletonAnimationContainer>().skeletonAnimation = root.FindInChildren<SkeletonAnimation>();
    EXPECT_EQ(root.Get<ISkeletonAnimation>().GetState().Current(10)->Clip().name, "idle");
}

} // namespace
