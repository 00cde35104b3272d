/*
 * Checks the weight that clips have at a given time, and how a player moves through a timeline.
 * The first tests call the weight calculation with bare timings. The others run a scene frame by
 * frame: each animation clip writes its latest fraction into the fixture, and a subscription
 * counts how often the player stopped.
 */
#include "engine/Device/Application.h"
#include "engine/Timeline/BuiltInTracks.h"
#include "engine/Timeline/TimelinePlayer.h"
#include "tests/support/Scene/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

TEST(ClipWeightTest, ClipsThatBlendCrossFadeWhereTheyOverlap) {
    // The clips overlap from 2 s to 6 s. At 3 s a quarter of that has passed, so the weights are
    // 0.75 and 0.25.
    std::vector<ClipTiming> clips{{.duration = 6s, .blends = true}, {.start = 2s, .duration = 6s, .blends = true}};
    EXPECT_THAT(ClipWeights(clips, 1s, 8s), ElementsAre(1, 0));
    EXPECT_THAT(ClipWeights(clips, 3s, 8s), ElementsAre(0.75f, 0.25f));
    EXPECT_THAT(ClipWeights(clips, 6s, 8s), ElementsAre(0, 1));
    // When one of the two does not blend, there is no cross-fade and both count in full.
    clips[0].blends = false;
    EXPECT_THAT(ClipWeights(clips, 3s, 8s), ElementsAre(1, 1));
}

TEST(ClipWeightTest, AClipEasesInAndOutAndOwnsItsEndOnlyAtTheEndOfTheTimeline) {
    const std::vector<ClipTiming> eased{{.start = 1s, .duration = 8s, .easeIn = 2s, .easeOut = 4s}};
    // The clip runs from 1 s to 9 s. At 2 s half of the ease-in is over, (2 − 1) / 2, and at 8 s a
    // quarter of the ease-out is left, (9 − 8) / 4.
    for (const auto& [time, weight] : {std::pair(0s, 0.0f), {2s, 0.5f}, {4s, 1}, {8s, 0.25f}, {9s, 0}})
        EXPECT_THAT(ClipWeights(eased, time, 9s), ElementsAre(weight)) << time.count();

    const std::vector<ClipTiming> plain{{.duration = 1s}};
    // An end is exclusive, so the clip has no weight at 1 s, unless the timeline ends there as
    // well; otherwise its last frame would show nothing.
    EXPECT_THAT(ClipWeights(plain, 1s, 2s), ElementsAre(0));
    EXPECT_THAT(ClipWeights(plain, 1s, 1s), ElementsAre(1));
}

TEST(ClipWeightTest, AGapGoesToTheClipBeforeItOrElseToTheOneAfter) {
    // The clip listed first comes later in time: it covers 6 s to 8 s, the other 1 s to 3 s.
    // Weights keep the order of the list.
    std::vector clips{DefaultTiming(ClipCaps::Extrapolation, 6s, 2s), DefaultTiming(ClipCaps::Extrapolation, 1s, 2s)};
    EXPECT_THAT(ClipWeights(clips, 0s, 10s), ElementsAre(0, 1));
    EXPECT_THAT(ClipWeights(clips, 4s, 10s), ElementsAre(0, 1));
    EXPECT_THAT(ClipWeights(clips, 9s, 10s), ElementsAre(1, 0));
    EXPECT_EQ(clips[1].ProgressAt(0s), 0);
    EXPECT_EQ(clips[1].ProgressAt(4s), 1);

    clips[1].before = clips[1].after = Extrapolation::Loop;
    // Looping counts from the start at 1 s: half a second before it is 1.5 s into the 2 s clip, or
    // 0.75. At 4 s, 3 s have passed, which wraps to 1 s, or 0.5.
    EXPECT_EQ(clips[1].ProgressAt(500ms), 0.75f);
    EXPECT_EQ(clips[1].ProgressAt(4s), 0.5f);

    // Now the earlier clip gives up the gap, and the later one reaches back to fill it.
    clips[1].after = Extrapolation::None;
    EXPECT_THAT(ClipWeights(clips, 4s, 10s), ElementsAre(1, 0));
}

class TimelinePlayerTest : public Testing::SceneTest {
public:
    /// The fraction that a new clip was last given.
    float& AddClip(Seconds start, Seconds duration) {
        // The −1 stands until the clip is first applied, so it can be told from a fraction of 0.
        float& shown = fractions.emplace_back(-1);
        auto& clip = player.AddTrack<AnimationTrack>(object).AddClip(start, duration);
        clip.Settings.apply = [&shown](SceneObject&, float fraction) { shown = fraction; };
        return shown;
    }

    SceneObject& object = Scenes::Active().AddChild("Player");
    TimelinePlayer& player = object.Add<TimelinePlayer>();
    // A deque keeps references to its elements valid when it grows at the end. AddClip hands such
    // references out and stores them in callbacks, so a vector would leave them dangling.
    std::deque<float> fractions;
    int stops = 0;
    // Members are initialised in the order of declaration, so this one has to follow the player
    // and the counter that it uses.
    Subscription counting = player.Stopped().Subscribe([this] { ++stops; });
};

TEST_F(TimelinePlayerTest, LandsExactlyOnItsEndValuesAndCanBePlayedAgain) {
    const float& early = AddClip(10ms, 93ms);
    const float& last = AddClip(100ms, 207ms);
    for (int playback = 1; playback <= 2; ++playback) {
        // Evaluating before Play shows the start. In the second round this proves that the player
        // has gone back from its end to 0.
        player.Evaluate();
        EXPECT_THAT(fractions, ElementsAre(0, 0));
        player.Play();
        // The last clip ends at 307 ms, which falls between the 18th and the 19th step. The step
        // that passes it must still give exactly 1.
        Step(18);
        EXPECT_LT(last, 1);
        Step();
        EXPECT_EQ(early, 1);
        EXPECT_EQ(last, 1);
        EXPECT_EQ(stops, playback);
    }
}

TEST_F(TimelinePlayerTest, AClipShorterThanAFrameStillHasItsTurn) {
    struct Counter : Component {
        void OnEnable() override { ++enables; }
        int enables = 0;
    };
    SceneObject& flash = object.AddChild("Flash");
    flash.SetActive(false);
    const auto& counter = flash.Add<Counter>();
    // The clip lasts from 20 ms to 21 ms and can fall between two frames, yet it must switch its
    // object on once.
    player.AddTrack<ActivationTrack>(flash).AddClip(20ms, 1ms);
    AddClip(0s, 1s);

    player.Play();
    Run(1100ms);
    EXPECT_EQ(counter.enables, 1);
    EXPECT_FALSE(flash.IsActive());
}

TEST_F(TimelinePlayerTest, LoopsOrHoldsWithoutStopping) {
    const float& shown = AddClip(0s, 1s);
    frameTime = 250ms;
    player.wrapMode = WrapMode::Loop;
    player.Play();
    // Five steps of 250 ms make 1.25 s, which wraps to 0.25 of the clip.
    Step(5);
    EXPECT_THAT(shown, FloatEq(0.25f));

    player.wrapMode = WrapMode::Hold;
    // Playback goes on from 0.25 s and passes the end, where it is held without a stop.
    Step(5);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(stops, 0);
}

TEST_F(TimelinePlayerTest, OnlyUnscaledTimePassesWhileTheGameIsPaused) {
    const float& shown = AddClip(0s, 100ms);
    Time::SetScale(0);
    player.Play();
    Run(1s);
    // The start was applied, as the value is no longer −1, but no time has passed since.
    EXPECT_EQ(shown, 0);

    player.timeMode = TimeMode::Unscaled;
    Run(1s);
    EXPECT_EQ(shown, 1);
    Time::SetScale(1);
}

TEST_F(TimelinePlayerTest, PlaysOnEnableButNotInAPreview) {
    player.playsOnEnable = true;
    for (const bool isPlaying : {false, true}) {
        Application::Current().isPlaying = isPlaying;
        object.SetActive(false);
        object.SetActive(true);
        EXPECT_EQ(player.IsPlaying(), isPlaying);
    }
}

TEST_F(TimelinePlayerTest, ATrackMaySwitchOffItsOwnPlayer) {
    // The track controls the object that the player itself sits on, so the end of its clip at 100
    // ms disables the player in the middle of its own update. That counts as one stop, and the
    // longer clip stays near 0.1.
    player.AddTrack<ActivationTrack>(object).AddClip(0s, 100ms);
    const float& shown = AddClip(0s, 1s);
    player.Play();
    Run(2s);
    EXPECT_EQ(stops, 1);
    EXPECT_NEAR(shown, 0.1f, 0.02f);
}

TEST_F(TimelinePlayerTest, PlayersShareATimelineButNotItsBindings) {
    SceneObject& first = object.AddChild("First");
    SceneObject& second = object.AddChild("Second");
    auto& track = player.AddTrack<ActivationTrack>(first);
    track.AddClip(1s, 1s);
    auto& other = object.Add<TimelinePlayer>();
    other.timeline = player.timeline;
    other.Bind(track, second);

    // At time 0 the clip has not begun, so the track switches its object off. Only the object
    // bound in this player may change.
    other.Evaluate();
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());

    // A track whose object is gone must not keep the rest from playing to the end.
    Destroy(first);
    player.Play();
    Run(3s);
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace Engine
