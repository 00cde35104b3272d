/*
 * Checks that timelines and tweens can be awaited as tasks, and which status a task ends with when
 * playback finishes, is cancelled or loses its object. Each test builds objects in the active
 * scene, starts a wait, and moves time on with Run, Step or Await where the outcome needs it. The
 * timeline tests share a one-second player whose x coordinate tells its progress: 0 is untouched,
 * 1 is started and 2 is finished.
 */
#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"
#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"
#include "engine/Timeline/BuiltInTracks.h"
#include "tests/support/Scene/SceneTest.h"

namespace Vastrum::Infrastructure::Extensions {
namespace {

using AsyncTaskExtensions::ToAsyncTask;
using TimelinePlayerExtensions::PlayAsync;
using TimelinePlayerExtensions::PlaySequentiallyAsync;

class AwaitingTest : public Testing::SceneTest {
public:
    /// A player that takes its own object from x = 1 to x = 2 in a second.
    static TimelinePlayer& AddPlayer() {
        SceneObject& object = Scenes::Active().AddChild("Player");
        auto& player = object.Add<TimelinePlayer>();
        player.AddTrack<AnimationTrack>(object).AddClip(0s, 1s).Settings.apply = [](SceneObject& moved, float way) {
            moved.GetTransform().SetLocalPosition(Vector2(1 + way, 0));
        };
        return player;
    }

    static float X(const Component& component) { return component.GetTransform().Position().x; }

    CancellationSource source;
};

TEST_F(AwaitingTest, ATimelineShowsItsStartAtOnceAndPlaysOnWhenTheWaitIsCancelled) {
    TimelinePlayer& player = AddPlayer();
    const Task<> wait = PlayAsync(player, source.Token());
    EXPECT_EQ(X(player), 1);
    EXPECT_FALSE(player.IsPlaying());

    Run(500ms);
    // Cancelling ends only the wait. The clip is half way here, so one more second takes it past
    // its end and x still reaches 2.
    source.Cancel();
    EXPECT_EQ(wait.Status(), TaskStatus::Cancelled);
    Run(1s);
    EXPECT_EQ(X(player), 2);
}

TEST_F(AwaitingTest, NobodyWaitsForEverOnAPlayerThatIsDestroyed) {
    TimelinePlayer& player = AddPlayer();
    // The plain reference must not be used after Destroy, while the handle can still be passed to
    // PlayAsync.
    const Ref<TimelinePlayer> handle = player;
    const Task<> interrupted = PlayAsync(player);
    const Task<> tiedToPlayer = PlayAsync(player, player.DestroyToken());
    Step(5);
    Destroy(player.Owner());
    Step(2);
    // One destruction ends the two waits differently: without a token the wait succeeds, tied to
    // the player's own token it is cancelled.
    EXPECT_EQ(interrupted.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(tiedToPlayer.Status(), TaskStatus::Cancelled);

    const Task<> late = PlayAsync(handle);
    Step();
    EXPECT_EQ(late.Status(), TaskStatus::Succeeded);
}

TEST_F(AwaitingTest, TimelinesPlayOneAfterAnotherUnlessTheTokenIsCancelledAlready) {
    TimelinePlayer& first = AddPlayer();
    TimelinePlayer& second = AddPlayer();
    source.Cancel();
    EXPECT_EQ(PlaySequentiallyAsync({first, second}, source.Token()).Status(), TaskStatus::Succeeded);
    EXPECT_EQ(X(first), 0);

    const Task<> both = PlaySequentiallyAsync({first, second});
    // The first clip still has 100 ms to go, so the second player must not even have taken its
    // start pose, which would make x 1.
    Run(900ms);
    EXPECT_EQ(X(second), 0);
    Await(both);
    EXPECT_EQ(X(first), 2);
    EXPECT_EQ(X(second), 2);
}

TEST_F(AwaitingTest, CancellingKillsATweenAndKillingCompletesItsTask) {
    Transform& transform = Scenes::Active().AddChild("Mover").GetTransform();
    const Tween cancelled = Tween::Scale(transform, 2, 1s);
    const Task<> cancelledWait = ToAsyncTask(cancelled, source.Token());
    source.Cancel();
    EXPECT_TRUE(cancelled.Killed().IsCompleted());
    EXPECT_EQ(cancelledWait.Status(), TaskStatus::Cancelled);

    const Tween killed = Tween::Scale(transform, 2, 1s);
    const Task<> killedWait = ToAsyncTask(killed);
    killed.Kill();
    EXPECT_EQ(killedWait.Status(), TaskStatus::Succeeded);
}

TEST_F(AwaitingTest, ASplineTweenRunsBetweenTwoFractionsOfThePath) {
    auto& spline = Scenes::Active().AddChild("Path").Add<Spline>();
    spline.SetPoints({{0, 0}, {8, 0}});
    Transform& transform = Scenes::Active().AddChild("Mover").GetTransform();
    // The path is 8 long, so the tween runs backwards from 0.75 * 8 = 6 to 0.25 * 8 = 2. The wide
    // tolerance below allows for movement within the first frame.
    const Task<> move = ToAsyncTask(TweenExtension::Spline(transform, spline, 0.75f, 0.25f, 1s));
    Step();
    EXPECT_NEAR(X(transform), 6, 0.2f);
    Await(move);
    EXPECT_NEAR(X(transform), 2, 0.001f);
}

} // namespace
} // namespace Vastrum::Infrastructure::Extensions
