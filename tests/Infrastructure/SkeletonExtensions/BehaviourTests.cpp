/*
 * Runs the behaviours that sit beside an animated skeleton and react to its events, bones, skins
 * and bounds. The fixture supplies a figure with a puppet below it; a test adds one behaviour,
 * points it at the puppet, starts an animation where it needs one and advances frames before
 * looking at the result. Several expectations rest on the puppet's walk, which lasts 1.2 seconds
 * and raises "left" near its start and "right" about half way. Where an error is expected, it is
 * read from the scene's log.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/BindSkeletonEventToActiveState.h"
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/ParticlesLoopState.h"
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/PlayAudioClipForSkeletonEvent.h"
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SetSkeletonAnimation.h"
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SkeletonAnimationListener.h"
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SkeletonBoneFollower.h"
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SkeletonGraphicFitToSizeConstraint.h"
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SkinableObject.h"
#include "engine/UI/Canvas.h"
#include "tests/support/Scene/SceneTest.h"
#include "tests/support/Skeleton/IsAt.h"
#include "tests/support/Skeleton/Puppet.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions;
using namespace Vastrum::Infrastructure::SkeletonExtensions;
using ::Assets::Vastrum::Infrastructure::Runtime::SkeletonExtensions::SetSkeletonAnimation;
using Ondrel::Infrastructure::Skeleton::SkeletonGraphicFitToSizeConstraint;
using testing::ElementsAre;
using Vastrum::Infrastructure::Scene::SkeletonBoneFollower;
using Vastrum::Timeline::Skeleton::SkeletonAnimationListener;
using Vastrum::Zephrane::Characters::Controllers::PlayAudioClipForSkeletonEvent;

class SkeletonBehaviourTest : public SceneTest {
protected:
    // The follower is always bound to the puppet, whatever the parent. The parent only decides
    // whether it lives inside the skeleton's hierarchy, which changes how its offset is treated.
    SkeletonBoneFollower& FollowHandFrom(SceneObject& parent) {
        auto& follower = parent.AddChild("Follower").Add<SkeletonBoneFollower>();
        follower.SkeletonRenderer = puppet;
        follower.BoneName = "hand";
        return follower;
    }

    // The canvas goes on the figure and the graphic on a child below it. The rectangle starts at
    // 100 by 50, so a test that changes its size or its reference can tell width from height.
    SkeletonGraphicFitToSizeConstraint& AddFitted(std::shared_ptr<const SkeletonData> data) {
        figure.Add<UI::Canvas>();
        auto& fit = figure.AddChild("Graphic").Add<SkeletonGraphicFitToSizeConstraint>();
        fit.skeletonGraphic = fit.Owner().Add<SkeletonGraphic>(std::move(data));
        fit.skeletonGraphic->Rectangle().SetSize({100, 50});
        return fit;
    }

    // Members are initialised in the order they are declared, so the figure has to come before the
    // puppet that is added below it.
    SceneObject& figure = Scenes::Active().AddChild("Figure");
    SkeletonAnimation& puppet = figure.AddChild("Puppet").Add<SkeletonAnimation>(Puppet());
};

TEST_F(SkeletonBehaviourTest, ADescribedAnimationPlaysWhileActiveAndThenFadesOut) {
    auto& setter = figure.Add<SetSkeletonAnimation>();
    setter.skeletonAnimation = puppet;
    setter.animations = {{Puppet()->Clip("idle")}, {Puppet()->Clip("lean")}};
    Step();
    EXPECT_EQ(puppet.GetState().Current(10)->Clip().name, "lean");

    setter.SetEnabled(false);
    Run(0.1s);
    // A tenth of a second after disabling, the bone still holds 54 degrees: the animation is
    // blended out over time and not dropped at once.
    EXPECT_NEAR(puppet.GetSkeleton().pose.bones[1].degrees, 54, 0.1);
}

TEST_F(SkeletonBehaviourTest, AnEventsSoundIsThrottled) {
    auto& sound = figure.Add<PlayAudioClipForSkeletonEvent>();
    sound.character = puppet;
    sound.eventName = "left";
    sound.audioSource = figure.Add<AudioSource>();
    sound.audioClip = AudioClip::Load("burst");
    sound.eventThrottleRaiseTimeInSeconds = 1.5f;
    // Each call spans 0.1 + 1.1 = 1.2 seconds, exactly one walk cycle, so consecutive calls look
    // at consecutive "left" events. The source is stopped after the reading, or a long sound could
    // be taken for a new one in the next cycle.
    const auto soundsInNextCycle = [&] {
        Run(0.1s);
        const bool isPlaying = sound.audioSource->IsPlaying();
        sound.audioSource->Stop();
        Run(1.1s);
        return isPlaying;
    };
    Run(2s);
    puppet.GetState().SetAnimation(0, "walk", true);
    Step(2);
    // With events 1.2 seconds apart and a throttle of 1.5, the first sounds, the second comes too
    // early, and the third is 2.4 seconds after the first and sounds again.
    EXPECT_TRUE(soundsInNextCycle());
    EXPECT_FALSE(soundsInNextCycle());
    EXPECT_TRUE(soundsInNextCycle());
    sound.SetEnabled(false);
    // Two cycles are needed. The event right after a sound is throttled anyway, so only the second
    // silent cycle shows that disabling took effect.
    EXPECT_FALSE(soundsInNextCycle() || soundsInNextCycle());
}

TEST_F(SkeletonBehaviourTest, OnlyANamedEventSwitchesTheTarget) {
    SceneObject& bound = Spawn([&](SceneObject& root) {
        auto& binding = root.Add<BindSkeletonEventToActiveState>();
        binding.skeletonAnimation = puppet;
        binding.target = root.AddChild("Dust");
        // Names are matched with their case: the walk raises "left", which "Left" doesn't catch.
        // The target is therefore still active at 0.5 s and goes off only when "right" is raised
        // before 0.7 s.
        binding.eventNames = {"Left", "right"};
    });
    puppet.GetState().SetAnimation(0, "walk", true);
    Run(0.5s);
    EXPECT_TRUE(bound.FindChild("Dust")->IsActive());
    Run(0.2s);
    EXPECT_FALSE(bound.FindChild("Dust")->IsActive());
}

TEST_F(SkeletonBehaviourTest, ParticlesLoopWhileTheStateIsActive) {
    auto& particles = figure.Add<ParticleSystem>();
    auto& state = figure.Add<ParticlesLoopState>();
    state.particles = {particles};
    Run(3s);
    EXPECT_TRUE(particles.IsEmitting());
    state.SetEnabled(false);
    Run(1.1s);
    // Looping must have ended, and playOnAwake must be off too, since with it the system could
    // start by itself without the state.
    EXPECT_FALSE(particles.IsEmitting() || particles.playOnAwake);
}

TEST_F(SkeletonBehaviourTest, SkinsAreComposedOverTheOneItStartedIn) {
    auto& skinable = figure.Add<SkinableObject>();
    // Without a skeleton component the call logs an error and returns, so the same object can be
    // set up and used afterwards.
    skinable.ApplyChanges();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Skeleton animation reference is null!"));

    auto& component = figure.Add<SkeletonAnimationComponent>();
    component.skeletonAnimation = puppet;
    skinable.skeletonComponent = component;
    // Red has to be worn before the step, because the skin found at the start becomes the base
    // that later skins are laid over.
    puppet.GetSkeleton().SetSkin("red");
    Step();
    skinable.AddSkin(Puppet()->SkinNamed("blue"));
    EXPECT_THAT(ShownBy(puppet.GetSkeleton()), ElementsAre(SquareNamed("blue-body")));
    // Taking blue away uncovers the red body again, and the eyes come in with plain.
    skinable.ReplaceSkin(Puppet()->SkinNamed("blue"), Puppet()->SkinNamed("plain"));
    EXPECT_THAT(ShownBy(puppet.GetSkeleton()), ElementsAre(SquareNamed("red-body"), SquareNamed("eyes")));
    EXPECT_EQ(skinable.Skin()->name, "runtime_composable_skin");
}

TEST_F(SkeletonBehaviourTest, AFollowerTakesItsBonesPlaceAndTurnAndOutsideTheSkeletonAlsoItsOffset) {
    figure.GetTransform().SetPosition({10, 0, 0});
    SkeletonBoneFollower& child = FollowHandFrom(puppet.Owner());
    SkeletonBoneFollower& stranger = FollowHandFrom(Scenes::Active());
    child.Offset = stranger.Offset = {1, 0, 0};
    puppet.GetState().SetAnimation(0, "lean", true);
    Step(2);
    // The hand is at (10, 2), turned by 90 degrees. The child ignores its offset; the stranger's
    // offset (1, 0) is turned with the bone into (0, 1), which puts it at (10, 3).
    EXPECT_THAT(child.GetTransform().Position(), IsAt(10, 2));
    EXPECT_THAT(stranger.GetTransform().Position(), IsAt(10, 3));
    EXPECT_NEAR(child.GetTransform().LocalAngle(), 90, 0.01);
    EXPECT_NEAR(stranger.GetTransform().LocalAngle(), 90, 0.01);
}

TEST_F(SkeletonBehaviourTest, AFollowerOfAMirroredSkeletonStaysMirroredWithoutFlickering) {
    const Transform& target = FollowHandFrom(puppet.Owner()).GetTransform();
    Step();
    // Each facing is held for two frames: a follower that multiplied its current scale by the sign
    // would be right in the first and flip back in the second. The mirroring shows in y, not x.
    for (const float facing : {-1.0f, -1.0f, 1.0f, 1.0f}) {
        puppet.GetSkeleton().scale.x = facing;
        Step();
        EXPECT_EQ(target.LocalScale(), Vector3(1, facing, 1));
    }
}

TEST_F(SkeletonBehaviourTest, AFollowerComplainsOfAMissingBoneUntilARebuildBringsIt) {
    SkeletonBoneFollower& follower = FollowHandFrom(figure);
    follower.BoneName = "tail";
    Step(3);
    // The lookup is repeated in later frames and complains each time it fails, so the message
    // appears more than once.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Bone not found: tail", "Bone not found: tail"));

    puppet.skeletonData =
        SkeletonFrom(R"({"sheet": "s", "bones": [{"name": "tail", "pivot": [300, 0]}], "slots": []})");
    // The forced rebuild replaces the skeleton, and the follower finds its bone during this call,
    // before another frame. Its position follows with the next step: a pivot of 300 becomes 3
    // units.
    puppet.Initialize(true);
    EXPECT_TRUE(follower.Bone());
    Step();
    EXPECT_THAT(follower.GetTransform().Position(), IsAt(3, 0));
}

TEST_F(SkeletonBehaviourTest, AGraphicIsFittedToItsRectangleWithoutDistortion) {
    SkeletonGraphicFitToSizeConstraint& fit = AddFitted(Puppet());
    // Fitting needs a reference, so it reports false until the bounds have been cached.
    EXPECT_FALSE(fit.RespectRectTranform());
    ASSERT_TRUE(fit.CacheRectTransformWithBounds());
    fit.isActive = true;
    // The results match a reference of 100 by 50, with the smaller ratio winning: 200 by 50 gives
    // min(2, 1) = 1 and 300 by 300 gives min(3, 6) = 3. The empty rectangle comes last to show
    // that the previous scale of 3 is kept.
    const std::pair<Vector2, float> scales[] = {{{100, 100}, 1}, {{200, 50}, 1}, {{300, 300}, 3}, {{0, 0}, 3}};
    for (const auto& [size, scale] : scales) {
        fit.skeletonGraphic->Rectangle().SetSize(size);
        Step();
        EXPECT_THAT(fit.skeletonGraphic->GetSkeleton().scale, IsAt(scale, scale));
    }

    // A flat reference has no shape to keep: dividing by its height would give the skeleton no scale at all.
    fit.skeletonGraphic->Rectangle().SetSize({100, 100});
    fit.initialRectWithBounds = Rect::Around({0, 0}, {100, 0});
    EXPECT_FALSE(fit.RespectRectTranform());
    EXPECT_THAT(fit.skeletonGraphic->GetSkeleton().scale, IsAt(3, 3));
}

TEST_F(SkeletonBehaviourTest, AGraphicThatShowsNothingGivesNoReference) {
    SkeletonGraphicFitToSizeConstraint& fit = AddFitted(SkeletonFrom(R"({"sheet": "s", "bones": [], "slots": []})"));
    EXPECT_FALSE(fit.CacheRectTransformWithBounds());
    EXPECT_TRUE(fit.initialRectWithBounds.IsEmpty());
    // The failed attempt still touches the rectangle: it was 100 by 50 before the call.
    EXPECT_THAT(fit.skeletonGraphic->Rectangle().Size(), IsAt(50, 50));
}

TEST_F(SkeletonBehaviourTest, TheListenerLogsTheChosenStages) {
    auto& listener = figure.Add<SkeletonAnimationListener>();
    listener.skeletonAnimation = puppet;
    listener.animationEnd = listener.animationDispose = false;
    // A quarter of a second has an exact binary form, so the logged track time is 0.25 without
    // rounding. It also keeps both clips short of their ends, and no completion is due.
    frameTime = 0.25s;
    Step();
    puppet.GetState().SetAnimation(2, "walk", true);
    Step();
    puppet.GetState().SetAnimation(2, "idle", true);
    Step(2);
    EXPECT_THAT(log.Messages(), ElementsAre("[2]: walk started. TrackTime: 0, Duration: 1.2",
                                            "[2]: walk interrupted. TrackTime: 0.25, Duration: 1.2",
                                            "[2]: idle started. TrackTime: 0, Duration: 1"));
}

} // namespace
