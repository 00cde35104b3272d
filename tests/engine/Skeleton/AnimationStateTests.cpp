/*
 * Plays the clips of a puppet skeleton on animation tracks and checks what is signalled, how poses
 * blend and how far the root travels. Signals end up as words in one list, which ToldOver empties
 * after an update, so their order across kinds can be compared. LeanAfter also applies the state
 * to a skeleton and reads the angle of a single bone, whose 90 degrees in the "lean" clip serve as
 * a gauge of the blend weight.
 */
#include "engine/Base/Errors.h"
#include "engine/Skeleton/AnimationState.h"
#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Skeleton/IsAt.h"
#include "tests/support/Skeleton/Puppet.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() {
        state.EventFired().Subscribe([this](auto, const SkeletonEvent& event) { told.push_back(event.name); }).Forget();
    }

    void Record(const Signal<AnimationState::Entry>& signal, const std::string& what) {
        signal.Subscribe([=, this](const auto& entry) { told.push_back(entry->Clip().name + " " + what); }).Forget();
    }

    void RecordCompletion(const AnimationState::Entry& entry) {
        entry->Completed().Subscribe([this] { told.emplace_back("completed"); }).Forget();
    }

    std::vector<std::string> ToldOver(Seconds elapsed) {
        state.Update(elapsed);
        return std::exchange(told, {});
    }

    // Leaves the told list alone, so signals from this update turn up in the next ToldOver.
    float LeanAfter(Seconds elapsed) {
        state.Update(elapsed);
        state.Apply(skeleton);
        return skeleton.pose.bones[1].degrees;
    }

    // Declared first, so it exists before the state and outlives it.
    LogRecorder log;
    AnimationState state{Puppet()};
    Skeleton skeleton{Puppet()};
    std::vector<std::string> told;
};

TEST_F(AnimationStateTest, TellsOfEveryEventAndCycleOfALongFrameInOrder) {
    RecordCompletion(state.SetAnimation(0, "walk", true));
    EXPECT_THAT(ToldOver(0s), ElementsAre("left"));
    EXPECT_THAT(ToldOver(0s), IsEmpty());
    // One long update must deliver the events of several cycles, each "completed" falling between
    // the last event of its cycle and the first of the next.
    EXPECT_THAT(ToldOver(2.5s), ElementsAre("right", "completed", "left", "right", "completed", "left"));
}

TEST_F(AnimationStateTest, AnAnimationThatDoesNotLoopCompletesOnce) {
    RecordCompletion(state.SetAnimation(0, "shoot", false));
    EXPECT_THAT(ToldOver(5s), ElementsAre("shooter/fire", "completed"));
    EXPECT_THAT(ToldOver(5s), IsEmpty());
}

TEST_F(AnimationStateTest, AReplacedAnimationBlendsOutInSilence) {
    Record(state.Started(), "started");
    Record(state.Interrupted(), "interrupted");
    Record(state.Ended(), "ended");
    Record(state.Disposed(), "disposed");
    state.SetAnimation(0, "shoot", false);
    EXPECT_THAT(ToldOver(0.2s), ElementsAre("shoot started"));

    state.SetAnimation(0, "idle", true);
    // The fixture records clip events too, so the missing "shooter/fire" also checks that a
    // replaced clip fires nothing.
    EXPECT_THAT(ToldOver(0.2s), ElementsAre("shoot interrupted", "idle started"));
    EXPECT_THAT(ToldOver(0.1s), ElementsAre("shoot ended", "shoot disposed"));
}

TEST_F(AnimationStateTest, AnAnimationThatNeverPlayedEndsAtOnceAndHandsOnItsBlend) {
    Record(state.Ended(), "ended");
    state.SetAnimation(0, "lean", true);
    state.Update(1s);
    state.SetAnimation(0, "walk", true);
    // The walk is replaced before any update, so it ends without having played, and idle takes
    // over the blend from lean. Half of the quarter-second mix leaves 45 of lean's 90 degrees.
    state.SetAnimation(0, "idle", true);
    EXPECT_NEAR(LeanAfter(0.125s), 45, 0.01);
    EXPECT_THAT(ToldOver(1s), ElementsAre("walk ended", "lean ended"));
}

TEST_F(AnimationStateTest, BlendsInAndFadesOutOverTheMixWithoutAJump) {
    state.SetAnimation(0, "idle", true);
    state.Update(1s);
    state.SetAnimation(0, "lean", true);
    EXPECT_NEAR(LeanAfter(0.125s), 45, 0.01);

    state.SetEmptyAnimation(0, 0.5s);
    // Lean is half blended in here, and the fade must start from that value rather than from the
    // full 90.
    EXPECT_NEAR(LeanAfter(0s), 45, 0.01);
    // Lean has meanwhile reached full weight while the fade is half over: 90 · 1 · ½ is 45 again.
    // After 0.5 s nothing is left.
    EXPECT_NEAR(LeanAfter(0.25s), 45, 0.01);
    EXPECT_EQ(LeanAfter(0.25s), 0);
}

TEST_F(AnimationStateTest, AHigherTrackLeavesAloneWhatItHasNoKeysFor) {
    // The higher track is filled first, so the result depends on track numbers and not on the
    // order of the calls.
    state.SetAnimation(10, "blink", true);
    state.SetAnimation(0, "lean", true);
    EXPECT_EQ(LeanAfter(0.1s), 90);
    EXPECT_EQ(ShownBy(skeleton).back(), SquareNamed("shut"));
}

TEST_F(AnimationStateTest, AListenerMayChangeTheTrackOrFailWithoutSilencingTheRest) {
    // The handle is kept in a variable so that the subscription lasts through the test. Although
    // this listener replaces the clip and then throws, the shot's "completed" still arrives, ahead
    // of the start of idle.
    const auto failing = state.EventFired().Subscribe([this](auto, auto) {
        state.SetAnimation(0, "idle", true);
        throw InvalidOperationError("oops");
    });
    Record(state.Started(), "started");
    RecordCompletion(state.SetAnimation(0, "shoot", false));
    EXPECT_THAT(ToldOver(2s), ElementsAre("shoot started", "shooter/fire", "completed", "idle started"));
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(AnimationStateTest, ATrackTimeThatIsWrittenNeitherLosesNorRepeatsAnEvent) {
    const auto walk = state.SetAnimation(0, "walk", true);
    EXPECT_THAT(ToldOver(0.1s), ElementsAre("left"));
    // Jumps over "right", which the next update must still deliver. Setting the time back to 0.59
    // then passes the same event again, and it must stay untold.
    walk->trackTime = 0.65;
    EXPECT_THAT(ToldOver(0.01s), ElementsAre("right"));
    walk->trackTime = 0.59;
    EXPECT_THAT(ToldOver(0.1s), IsEmpty());
}

TEST_F(AnimationStateTest, RootTravelDependsNeitherOnTheFrameRateNorOnTheMix) {
    for (const int frames : {1, 7, 200, 2400}) {
        state.SetAnimation(0, "run", true);
        state.Update(0.3s);
        state.SetAnimation(0, "walk", true)->timeScale = 0.88f;
        Vector2 travel{0};
        for (int frame = 0; frame < frames; ++frame) {
            state.Update(20.0s / frames);
            travel += state.RootTravel();
        }
        // At -1.25 units a second, 20 s at a time scale of 0.88 make -22. The run being blended
        // out adds nothing, and the sum holds for one frame as for 2400.
        EXPECT_THAT(travel, IsAt(-22, 0)) << frames;
    }
}

TEST_F(AnimationStateTest, RefusesWhatIsNotOfItsOwnSkeleton) {
    const auto other = SkeletonFrom(R"({"sheet": "s", "bones": [], "slots": [], "animations": {"walk": {}}})");
    Skeleton stranger(other);
    EXPECT_RAISES(state.SetAnimation(0, "fly", true), KeyNotFoundError, "fly");
    // The puppet has a "walk" too, so the refusal rests on which skeleton the clip belongs to and
    // not on its name.
    EXPECT_RAISES(state.SetAnimation(0, other->Clip("walk"), true), ArgumentError, "puppet");
    EXPECT_RAISES(state.Apply(stranger), ArgumentError, "puppet");
}

} // namespace
