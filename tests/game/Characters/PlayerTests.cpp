/*
 * Checks the player character against a real monster: the preparation, shots that land, a
 * cancelled shot, the fumble and the loss. The fixture spawns the player and steps one frame,
 * after which the tests start its tasks and watch three things: the clip on track 10, the star
 * that stands for the shot, and the monster's death effects. Timing is measured on the clip's own
 * track time.
 */
#include "game/Levels/Math/Components/Shooter/Characters/PlayerController.h"
#include "tests/game/Characters/MonsterTest.h"
#include "tests/support/Skeleton/Puppet.h"

namespace {

using namespace Engine;
using namespace Testing;
using Ondrel::KeltorMath::Problems::PlayerController;

AudioSource& AddSound(SceneObject& root, std::string_view name) {
    auto& source = root.Add<AudioSource>();
    source.clip = AudioClip::Load(name);
    return source;
}

void BuildKeeper(SceneObject& root) {
    auto& player = root.Add<PlayerController>();
    player.skeleton = root.Add<SkeletonAnimation>(SkeletonData::Load("keeper"));
    player.prepareAnimation = "prepare";
    player.idleAnimation = "idle";
    player.shootAnimation = "shoot";
    player.shootFailAnimation = "fumble";
    player.looseAnimation = "lose";
    player.shootParticle = root.AddChild("Star").GetTransform();
    // `IsFiring` reads whether the star is active, so it must be hidden until a shot shows it.
    player.shootParticle->Owner().SetActive(false);
    player.shootSound = AddSound(root, "shot");
    player.reloadSound = AddSound(root, "fumble");
    player.looseSound = AddSound(root, "lose");
}

class PlayerCharacterTest : public MonsterTest {
protected:
    // The member `player` is initialised before this body runs, so it is already in the scene for
    // this frame.
    PlayerCharacterTest() { Step(); }

    // These monsters are given no paces, since they stand still as targets and are not sent
    // anywhere.
    static Monster& SpawnTarget() { return SpawnMonster(Puppet(), {}); }
    // Dereferences the current entry, so something must be playing on track 10. The result changes
    // with the clip: read it again after each wait.
    const TrackEntry& Playing() const { return *player.skeleton->GetState().Current(10); }
    bool IsFiring() const { return player.shootParticle->Owner().IsActive(); }

    PlayerController& player = Spawn(BuildKeeper).Get<PlayerController>();
};

TEST_F(PlayerCharacterTest, PreparesAndThenIdles) {
    EXPECT_EQ(Playing().Clip().name, "prepare");
    Run(Seconds(Playing().Clip().duration) + 0.1s);
    EXPECT_TRUE(Playing().Loops());
    EXPECT_EQ(log.Messages().back(), "[PlayerController]: set animation: idle, isLoop: True");
}

TEST_F(PlayerCharacterTest, EachShotKillsItsMonsterSomeTimeAfterTheFireEvent) {
    // The second round shows that the star was put away and the player can shoot again. Were it
    // still active, the wait for `IsFiring` would end at once.
    for (int shot = 0; shot < 2; ++shot) {
        Monster& monster = SpawnTarget();
        const Task<> shooting = player.Shoot(monster, {});
        EXPECT_TRUE(player.shootSound->IsPlaying());
        // Taken while the shooting clip is current, because `Playing` moves on to idle later. The
        // star is due at this time and the death 0.4 seconds after it.
        const float fireTime = Playing().Clip().events.front().time;
        RunUntil([&] { return IsFiring(); });
        EXPECT_NEAR(Playing().trackTime, fireTime, 0.04);
        RunUntil([&] { return IsDead(monster); });
        EXPECT_NEAR(Playing().trackTime, fireTime + 0.4, 0.06);

        EXPECT_FALSE(shooting.IsCompleted());
        Await(shooting);
        EXPECT_EQ(Playing().Clip().name, "idle");
        EXPECT_FALSE(IsFiring());
    }
}

TEST_F(PlayerCharacterTest, AShotEndsEvenIfItsAnimationIsOverBeforeItLands) {
    // One frame of two seconds outlasts the flight of the star, so clip and flight can end within
    // the same step.
    frameTime = 2s;
    Monster& monster = SpawnTarget();
    Await(player.Shoot(monster, {}));
    EXPECT_TRUE(IsDead(monster));
}

TEST_F(PlayerCharacterTest, AShotThatBeginsJustAsThePreparationEndsIsNotCutShort) {
    // Stops at the first frame in which the preparation has used up its time, the moment at which
    // its own change to idle competes with the shot.
    RunUntil([&] { return Playing().trackTime >= Playing().Clip().duration; });
    Monster& monster = SpawnTarget();
    Await(player.Shoot(monster, {}));
    EXPECT_TRUE(IsDead(monster));
}

TEST_F(PlayerCharacterTest, ACancelledShotSparesTheMonster) {
    CancellationSource source;
    Monster& monster = SpawnTarget();
    const Task<> shooting = player.Shoot(monster, source.Token());
    // The star is out but has not landed, which takes another 0.4 seconds. The two seconds after
    // the cancellation would therefore be enough for a kill to show.
    RunUntil([&] { return IsFiring(); });
    source.Cancel();
    Run(2s);
    EXPECT_EQ(shooting.Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(IsDead(monster));
}

TEST_F(PlayerCharacterTest, AFumbleEndsInIdleAndALossStays) {
    const Task<> fumble = player.ShootFail({});
    EXPECT_TRUE(player.reloadSound->IsPlaying());
    EXPECT_EQ(Playing().Clip().name, "fumble");
    Await(fumble);
    EXPECT_EQ(Playing().Clip().name, "idle");

    const Task<> loss = player.Loose({});
    EXPECT_TRUE(player.looseSound->IsPlaying());
    Await(loss);
    EXPECT_EQ(Playing().Clip().name, "lose");
    // The loss does not go back to idle: its clip stays current and rests on its last moment.
    EXPECT_NEAR(Playing().trackTime, Playing().Clip().duration, 0.02);
}

} // namespace
