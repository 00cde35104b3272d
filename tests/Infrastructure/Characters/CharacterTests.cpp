/*
 * Checks the components that move characters: walking, leaning towards a target, and taking over
 * positions from states and constraints. Walks are started with Move and followed frame by frame,
 * with the expected place worked out from distance and time. The walker is a puppet with a left
 * and a right facing, each a state of a small machine, so the direction of a walk can be read from
 * the skeleton's scale.
 */
#include "Infrastructure/Runtime/Characters/LookAtTargetController.h"
#include "Infrastructure/Runtime/Characters/Positions.h"
#include "Infrastructure/Runtime/Characters/UpdateTrigger.h"
#include "Infrastructure/Runtime/Characters/WalkController.h"
#include "tests/support/Scene/SceneTest.h"
#include "tests/support/Skeleton/IsAt.h"
#include "tests/support/Skeleton/Puppet.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Ondrel::Core::StateManagment;
using namespace Vastrum::Infrastructure::Scene;
using Vastrum::Infrastructure::Runtime::SkeletonExtensions::SkeletonAnimationComponent;

State& AddFacing(WalkController& walker, SceneObject& machine, int multiplier) {
    SceneObject& facing = machine.AddChild("Facing");
    auto& direction = facing.Add<SkeletonDirection>();
    direction.animationComponent = walker.animatedComponent;
    direction.multiplier = multiplier;
    // Facing right is the flipped side, which is why a walk to the right shows as a scale of -1.
    direction.flipX = multiplier > 0;
    return facing.Add<State>();
}

void BuildWalker(SceneObject& root) {
    auto& component = root.Add<SkeletonAnimationComponent>();
    component.skeletonAnimation = root.Add<SkeletonAnimation>(Puppet());
    auto& walker = root.Add<WalkController>();
    walker.animatedComponent = component;
    // The walker moves its own object, so its position can be read straight from the walker.
    walker.target = root.GetTransform();
    walker.walkAnimationName = "lean";

    auto& facings = root.AddChild("Facings").Add<StateMachine>();
    walker.right = AddFacing(walker, facings.Owner(), 1);
    walker.left = AddFacing(walker, facings.Owner(), -1);
    // Starts facing left, so a walk to the right has to change the state before its scale can come
    // out as -1.
    facings.initialState = walker.left;
}

class WalkControllerTest : public SceneTest {
protected:
    // Must stay ahead of `puppet`, which is initialised from it.
    WalkController& walker = Spawn(BuildWalker).Get<WalkController>();
    SkeletonAnimation& puppet = walker.Owner().Get<SkeletonAnimation>();
};

TEST_F(WalkControllerTest, WalksInStepWithItsAnimationAndEndsExactlyAtTheGoal) {
    const Task<> walk = walker.Move({0, 0, 0}, {4, 0, 0}, 2s);
    // Taken before a frame has passed: the walk puts its animation on track 5 at once.
    const auto entry = puppet.GetState().Current(5);
    Run(1.5s);
    // 4 units in 2 seconds make 3 after 1.5 seconds. The animation runs at 1.2 times its speed, so
    // its track has reached 1.5 * 1.2 = 1.8.
    EXPECT_THAT(walker.GetCurrentPosition(), IsAt(3, 0));
    EXPECT_FLOAT_EQ(entry->timeScale, 1.2f);
    EXPECT_NEAR(entry->trackTime, 1.8, 0.03);
    EXPECT_EQ(puppet.GetSkeleton().scale.x, -1);
    EXPECT_TRUE(walker.IsMoving());

    Await(walk);
    EXPECT_EQ(walker.GetCurrentPosition(), Vector3(4, 0, 0));
    EXPECT_FALSE(walker.IsMoving());
    // The lean is still there on arrival and fades out within the next 0.11 seconds, rather than
    // being cut off.
    EXPECT_GT(puppet.GetSkeleton().pose.bones[1].degrees, 0);
    Run(0.11s);
    EXPECT_EQ(puppet.GetSkeleton().pose.bones[1].degrees, 0);
}

TEST_F(WalkControllerTest, HeadsForTheGoalInEveryDirection) {
    // Covers the four diagonals and a walk straight up, which has no left or right to it.
    for (const Vector3 goal : {Vector3{4, 2, 0}, {4, -2, 0}, {-4, 2, 0}, {-4, -2, 0}, {0, 2, 0}}) {
        const Task<> walk = walker.Move({0, 0, 0}, goal, 1s);
        Run(0.5s);
        EXPECT_THAT(walker.GetCurrentPosition(), IsAt(goal.x / 2, goal.y / 2));
        Await(walk);
    }
}

TEST_F(WalkControllerTest, TheCurveShapesEachSecondOfTheWalk) {
    // The curve is 0 up to the middle of each second and 1 from 0.6 on, so a step falls between
    // the two.
    walker.cycleConfiguration.curve = {{{0.5f, 0}, {0.6f, 1}}};
    // One whole second plus the curve at 0.4, which is 0, gives 10 + 2 * 1 = 12. Below, the curve
    // at 0.7 is 1, which gives 10 - 2 * 2 = 6.
    EXPECT_FLOAT_EQ(walker.CalculatePositionValue(1, 10, 1.4f, 2), 12);
    EXPECT_FLOAT_EQ(walker.CalculatePositionValue(-1, 10, 1.7f, 2), 6);
}

TEST_F(WalkControllerTest, AWalkOfNoLengthOrNoTimeIsOverAtOnce) {
    EXPECT_TRUE(walker.Move({1, 1, 0}, {1, 1, 0}, 2s).IsCompleted());
    // A walk that goes nowhere does not even start the animation.
    EXPECT_FALSE(puppet.GetState().Current(5));
    // With no time to spend, the walker is put at the goal without a frame passing.
    EXPECT_TRUE(walker.Move({1, 1, 0}, {3, 1, 0}, 0s).IsCompleted());
    EXPECT_THAT(walker.GetCurrentPosition(), IsAt(3, 1));
}

TEST_F(WalkControllerTest, ACancelledWalkEndsNormallyWhereItIs) {
    CancellationSource source;
    const Task<> walk = walker.Move({0, 0, 0}, {4, 0, 0}, 2s, source.Token());
    Run(1s);
    source.Cancel();
    Step();
    // Whoever awaits a cancelled walk sees no exception. IsMoving stays true, unlike after an
    // arrival, so it does not tell that the walk is over.
    EXPECT_EQ(walk.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(walker.GetCurrentPosition(), IsAt(2, 0));
    EXPECT_TRUE(walker.IsMoving());
}

class CharacterPositionTest : public SceneTest {
protected:
    static Transform& PointAt(Vector3 position) {
        Transform& point = Scenes::Active().AddChild("Point").GetTransform();
        point.SetPosition(position);
        return point;
    }
};

TEST_F(CharacterPositionTest, ABoneLeansTowardsItsTargetWithinTheRadiusAndIsLetGoWithoutOne) {
    auto& look = Spawn([](SceneObject& root) {
                     auto& built = root.Add<LookAtTargetController>();
                     built.skeletonAnimation = root.Add<SkeletonAnimation>(Puppet());
                     built.control = root.AddChild("Control").Add<BoneHandle>(built.skeletonAnimation, "root",
                                                                              BoneHandle::Mode::Override);
                     built.controlReference = root.GetTransform();
                     built.lookAtTarget = PointAt({3, 0, 0});
                 }).Get<LookAtTargetController>();
    const auto boneAfter = [&](Seconds time) {
        Run(time);
        return look.skeletonAnimation->GetSkeleton().World(0).origin;
    };
    // The target is 3 units away, but the bone is 0.4 along after 0.4 seconds and comes to rest at
    // 0.5, the radius.
    EXPECT_THAT(boneAfter(0.4s), IsAt(0.4f, 0));
    EXPECT_THAT(boneAfter(1s), IsAt(0.5f, 0));
    look.SetLookAtTarget(PointAt({0, 0.6f, 0}));
    // A target within reach gives less than the radius: 0.6 away moves the bone 0.3, half the
    // distance.
    EXPECT_THAT(boneAfter(1s), IsAt(0, 0.3f));

    // Setting the same target again must not restart the fade.
    for (int frame = 0; frame < 20; ++frame) {
        look.SetLookAtTarget(nullptr);
        Step();
    }
    EXPECT_EQ(look.control->overrideWeight, 0);
}

TEST_F(CharacterPositionTest, EnteringAStateMovesItsTargetAndWhatIsSynchronizedWithThat) {
    Transform& led = PointAt({0, 0, 0});
    SceneObject& places = Spawn([&](SceneObject& root) {
        SceneObject& door = root.AddChild("Door");
        door.GetTransform().SetPosition({3, 4, 0});
        root.Add<StateMachine>().initialState = door.Add<State>();
        auto& synchronizer = root.Add<PositionSynchronizer>();
        // The chained assignment makes one point both what the door's state moves and what the
        // synchronizer reads, so (3, 4) reaches `led` in two hops.
        synchronizer.source = door.Add<SetPosition>().target = PointAt({0, 0, 0});
        synchronizer.target = led;
    });
    int updates = 0;
    const Subscription counting = places.Add<UpdateTrigger>().onUpdate.Subscribe([&] { ++updates; });
    Step(2);
    EXPECT_THAT(led.Position(), IsAt(3, 4));
    // One update for each of the two frames.
    EXPECT_EQ(updates, 2);
}

TEST_F(CharacterPositionTest, AConstraintHoldsOnlyWhileItsActivatorIsActive) {
    Transform& source = PointAt({1, 2, 0});
    Transform& held = PointAt({0, 0, 0});
    auto& activator = source.Owner().Add<ActivatePositionConstraint>();
    activator.constraint = held.Owner().Add<PositionConstraint>();
    activator.constraint->source = source;
    // Starts switched off, so it is the activator that has to switch it on.
    activator.constraint->SetEnabled(false);
    Step(2);
    activator.SetEnabled(false);
    source.SetPosition({5, 5, 0});
    Step();
    // The held object was brought to (1, 2) while the activator was on, and did not follow the
    // source to (5, 5) afterwards.
    EXPECT_THAT(held.Position(), IsAt(1, 2));
}

} // namespace
