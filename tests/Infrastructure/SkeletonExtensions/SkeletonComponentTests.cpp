/*
 * Covers the component wrappers around a skeleton and the helpers that wait for its events and
 * animations, stream its events, change its skin and edit its key frames. The fixture's puppet is
 * driven through its animation state, and frames are advanced so that waits and streams can react.
 * Many expected times follow from the 1.2-second walk, with "left" near its start and "right" at
 * about 0.6. The key-frame test needs no scene and works on bare key lists.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonAnimationExtensions.h"
#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonComponent.h"
#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonTimelinesExtensions.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Scene/SceneTest.h"
#include "tests/support/Skeleton/Puppet.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vastrum::Infrastructure::Extensions;
using namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions;
using namespace Vastrum::Infrastructure::SkeletonExtensions;
using SkeletonAnimationExtensions::WaitForAnimationComplete;
using SkeletonAnimationExtensions::WaitForEvent;
using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonComponentTest : public SceneTest {
protected:
    SceneObject& figure = Scenes::Active().AddChild("Figure");
    // The puppet is a child of the figure, so destroying the figure takes the skeleton away too.
    SkeletonAnimation& puppet = figure.AddChild("Puppet").Add<SkeletonAnimation>(Puppet());
};

TEST_F(SkeletonComponentTest, HasFreshStreamsForEachActivation) {
    auto& component = figure.Add<SkeletonAnimationComponent>();
    component.skeletonAnimation = puppet;
    // The streams are created on activation. Asking earlier raises an error, which is why a step
    // must come before any subscription.
    EXPECT_RAISES(component.UpdateLocal(), InvalidOperationError, "first activation");
    Step();

    std::string told;
    const auto note = [&](const SkeletonUpdates& stream, char letter) {
        return stream.Subscribe([&told, letter](const auto&) { told += letter; }, [&told] { told += '.'; });
    };
    // Subscribed in the reverse of the expected order, so "lwc" reflects the phases of an update
    // and not the order of subscribing. The array keeps the subscriptions alive until the end.
    const Subscription first[] = {note(component.UpdateCompleted(), 'c'), note(component.UpdateWorld(), 'w'),
                                  note(component.UpdateLocal(), 'l')};
    Step();
    component.SetEnabled(false);
    Step();
    component.SetEnabled(true);
    const Subscription second = note(component.UpdateLocal(), 'L');
    Step();
    // The first three letters come from the step before disabling. Afterwards the old subscribers
    // hear nothing more, only the new one adds L, and the missing dot shows that the old streams
    // weren't completed.
    EXPECT_EQ(told, "lwcL");
}

TEST_F(SkeletonComponentTest, AnswersWithNothingWhenItsSkeletonIsMissingOrDestroyed) {
    auto& component = figure.Add<SkeletonGraphicComponent>();
    Step();
    // A missing skeleton is reported in the log during activation and doesn't stop the frame.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("ArgumentNullError")));

    component.skeletonGraphic = figure.AddChild("Graphic").Add<SkeletonGraphic>(Puppet());
    // The reference was filled in after activation and is used at once, without enabling the
    // component again.
    EXPECT_EQ(component.AnimationState(), &component.skeletonGraphic->GetState());
    Destroy(component.skeletonGraphic->Owner());
    Step();
    EXPECT_FALSE(component.AnimationState() || component.Skeleton() || component.SkeletonDataAsset());
}

TEST_F(SkeletonComponentTest, AWaitCountsOnlyWhatHappensAfterItBegan) {
    const auto walk = puppet.GetState().SetAnimation(3, "walk", true);
    // At 1.3 s the first "right" at 0.6 and the first completion at 1.2 have passed. The waits
    // must therefore end at 1.2 + 0.6 = 1.8 and 2 * 1.2 = 2.4, plus at most about two frames.
    Run(1.3s);
    const Task<> step = WaitForEvent(puppet, "right");
    const Task<> cycle = WaitForAnimationComplete(walk);
    Await(step);
    EXPECT_NEAR(walk->trackTime, 1.83, 0.04);
    Await(cycle);
    EXPECT_NEAR(walk->trackTime, 2.43, 0.04);
}

TEST_F(SkeletonComponentTest, AWaitOutlastsAReplacedEntryAndSeesItsCancellationInTheNextFrame) {
    CancellationSource source;
    const auto shot = puppet.GetState().SetAnimation(0, "shoot", false);
    const Task<> wait = WaitForAnimationComplete(shot, source.Token());
    Step();
    puppet.GetState().SetAnimation(0, "idle", true);
    Run(2s);
    source.Cancel();
    // The replaced entry no longer plays, yet its wait goes on. The token is looked at once a
    // frame, so the cancellation shows only after the next step.
    EXPECT_EQ(wait.Status(), TaskStatus::Pending);
    Step();
    EXPECT_EQ(wait.Status(), TaskStatus::Cancelled);

    EXPECT_EQ(WaitForEvent(puppet, "left", source.Token()).Status(), TaskStatus::Cancelled);
    // With a token cancelled beforehand the wait ends without leaving a handler on the event.
    EXPECT_FALSE(puppet.GetState().EventFired().HasListeners());
}

TEST_F(SkeletonComponentTest, AWaitOnNothingIsOverAtOnceAndOneOnADestroyedSkeletonStopsLooking) {
    // A null entry, an empty event name and a skeleton without data offer nothing to wait for, and
    // each gives a finished task instead of an error.
    EXPECT_EQ(WaitForAnimationComplete(nullptr).Status(), TaskStatus::Succeeded);
    EXPECT_EQ(WaitForEvent(puppet, "").Status(), TaskStatus::Succeeded);
    EXPECT_EQ(WaitForEvent(figure.Add<SkeletonAnimation>(), "left").Status(), TaskStatus::Succeeded);

    const Task<> wait = WaitForEvent(puppet, "left");
    Destroy(figure);
    Step(3);
    // Abandoned is a separate outcome: the wait neither succeeds nor counts as cancelled.
    EXPECT_EQ(wait.Status(), TaskStatus::Abandoned);
}

TEST_F(SkeletonComponentTest, StreamsEventsUntilTheSubscriptionEnds) {
    std::vector<std::string> told;
    Subscription listening =
        SkeletonAnimationExtensions::EventAsObservable(puppet).Subscribe([&](const SkeletonEventData& data) {
            told.push_back(data.TrackEntry().Clip().name + " " + data.Event().name);
        });
    puppet.GetState().SetAnimation(0, "walk", true);
    Run(1s);
    // The second cycle begins at 1.2 s and would raise "left" again, so the list would grow if the
    // handler were still attached.
    listening.Dispose();
    Run(1s);
    EXPECT_THAT(told, ElementsAre("walk left", "walk right"));
}

TEST_F(SkeletonComponentTest, ANewSkinShowsInTheCurrentPoseAtOnce) {
    puppet.GetState().SetAnimation(0, "blink", false);
    SkeletonAnimationExtensions::SetSkin(puppet, Puppet()->SkinNamed("red"));
    // No frame has run since the animation was set. SetSkin has to apply the pose itself, or the
    // shut eyes of the blink wouldn't show.
    EXPECT_THAT(ShownBy(puppet.GetSkeleton()), ElementsAre(SquareNamed("red-body"), SquareNamed("red-shut")));
}

TEST(SkeletonTimelinesExtensions, ReadsAndStraightensKeyFrames) {
    TranslationKeys moves;
    RotationKeys turns;
    for (const float time : {0.0f, 1.0f, 2.0f, 3.0f}) {
        moves.Add(time, {time * 10, time * 100});
        turns.Add(time, time * 10, KeyEasing::Hold);
    }
    EXPECT_EQ(SkeletonTimelinesExtensions::GetValueFor(moves, 2), Vector2(20, 200));
    EXPECT_EQ(SkeletonTimelinesExtensions::GetValueFor(turns, 3), 30);
    EXPECT_THROW(SkeletonTimelinesExtensions::GetValueFor(turns, 4), ArgumentOutOfRangeError);

    // With 3, the stretches up to the key at time 2 become linear: 1.5 lies midway between 10 and
    // 20 and gives 15. The stretch after it still holds, so 2.5 gives 20 and not 25.
    SkeletonTimelinesExtensions::SetLinearInterpolationForAllKeyFrames(turns, 3);
    float angle = 0;
    turns.Sample(1.5f, angle);
    EXPECT_EQ(angle, 15);
    turns.Sample(2.5f, angle);
    EXPECT_EQ(angle, 20);
}

} // namespace
