/*
 * Runs the interface animations on a small canvas and checks their length, their end state and the
 * way back to the start. Sequences hold shared animations, and each animation points to a target
 * in the scene that may be destroyed before its turn. An animation has to be set up before it
 * runs, which TimeToRun does for those run by hand and a component does for its own.
 */
#include "game/App/UI/UIAnimation/AnimationSequences.h"
#include "game/App/UI/UIAnimation/TweenAnimations.h"
#include "game/App/UI/UIAnimation/TweenLocalScaleOneByOneFromZeroToOne.h"
#include "tests/support/Skeleton/Puppet.h"
#include "tests/support/Stage/Stage.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::MirrowfenGame;

class InterfaceAnimationTest : public Stage {
public:
    static std::shared_ptr<CanvasGroupFadeAnimation> FadeOf(SceneObject& object) {
        auto fade = std::make_shared<CanvasGroupFadeAnimation>();
        fade->target = object.Add<UI::CanvasGroup>();
        // Neither 0 nor 1, so a test can tell an untouched or restored target from one that was
        // set up or has finished.
        fade->target->SetAlpha(0.7f);
        return fade;
    }

    /// In seconds, to within a few frames.
    double TimeToRun(IAnimation& animation) const {
        const auto start = Time::Now();
        animation.SetupInitialState();
        Await(animation.RunAnimation({}));
        return (Time::Now() - start).count();
    }

    // Initialized after the Stage base, which Show needs, so each test starts with its own empty
    // canvas.
    SceneObject& canvas = Show([](SceneObject&) {});
};

TEST_F(InterfaceAnimationTest, SequencesTakeTheSumOrTheLongestAndResetTheirMembers) {
    const auto fade = FadeOf(canvas.AddChild("Panel"));
    const auto growth = std::make_shared<TransformScaleAnimation>();
    growth->target = canvas.AddChild("Badge").GetTransform();
    growth->target->SetLocalScale(Vector3(3));
    const auto ghost = std::make_shared<SkeletonGraphicFadeAnimation>();
    ghost->target = canvas.AddChild("Puppet").Add<SkeletonGraphic>(Puppet());
    ghost->to = 0.5f;

    OneByOneAnimationSequence inTurn;
    ParallelAnimationSequence together;
    // Three members of 0.2 s each take 0.6 s in turn and 0.2 s together. The pair type is spelled
    // out because deduction would fix it to the first sequence's own pointer type, which cannot
    // hold the second.
    for (const auto& [sequence, seconds] : {std::pair<AnimationSequence*, double>(&inTurn, 0.6), {&together, 0.2}}) {
        const auto state = [&] {
            return std::tuple(fade->target->Alpha(), growth->target->LocalScale().x,
                              ghost->target->GetSkeleton().color.a);
        };
        sequence->animations = {fade, growth, ghost};
        EXPECT_NEAR(TimeToRun(*sequence), seconds, 0.06);
        EXPECT_EQ(state(), std::tuple(1, 1, 0.5f));
        sequence->ResetToStartUpState();
        // The targets return to the values they had before the first run, not to the start values
        // of the animations. The second round relies on this.
        EXPECT_EQ(state(), std::tuple(0.7f, 3, 1));
    }
}

TEST_F(InterfaceAnimationTest, AMemberWhoseTargetIsGoneIsPassedOverAndDestroyingTheComponentStopsTheRest) {
    const auto gone = FadeOf(canvas.AddChild("Gone"));
    const auto running = FadeOf(canvas.AddChild("Running"));
    const auto waiting = FadeOf(canvas.AddChild("Waiting"));
    SceneObject& player = Spawn([&](SceneObject& root) {
        const auto sequence = std::make_shared<OneByOneAnimationSequence>();
        sequence->animations = {gone, running, waiting};
        auto& component = root.Add<AnimationComponent>();
        component.animationSequence = sequence;
        component.runOnStart = true;
    });
    // Destroyed before the first frame, so the sequence meets a missing target at its very first
    // member and must go on to the next.
    Destroy(gone->target->Owner());
    Step();
    EXPECT_EQ(running->target->Alpha(), 0);

    // Half of a 0.2 s fade. Once the player is destroyed, the alpha must stay where it was,
    // between 0 and 1.
    Run(100ms);
    Destroy(player);
    Run(1s);
    EXPECT_TRUE(running->target->Alpha() > 0 && running->target->Alpha() < 1);
    // It began at 0.7, so 0 shows that members are set up at the start of the sequence and not
    // when their turn comes.
    EXPECT_EQ(waiting->target->Alpha(), 0);
}

TEST_F(InterfaceAnimationTest, ChildAnimationsRunOnceEachAndLeaveHiddenOnesAlone) {
    const auto animate = [](SceneObject& object) {
        auto fade = FadeOf(object);
        object.Add<AnimationComponent>().animationSequence = fade;
        return fade;
    };
    SceneObject& parent = canvas.AddChild("Parent");
    const auto own = animate(parent);
    // Two levels down, so the search has to go deeper than the direct children.
    const auto nested = animate(parent.AddChild("Child").AddChild("Grandchild"));
    const auto hidden = animate(parent.AddChild("Hidden"));
    hidden->target->Owner().SetActive(false);

    RunChildAnimationsSequentially all;
    all.parents = {parent};
    // The parent's own fade and the nested one take 0.2 s each. Running one twice, or the hidden
    // one as well, would make it 0.6 s.
    EXPECT_NEAR(TimeToRun(all), 0.4, 0.06);
    EXPECT_EQ(nested->target->Alpha(), 1);
    // Still 0.7: the hidden target was not even set up, which would have left it at 0.
    EXPECT_EQ(hidden->target->Alpha(), 0.7f);
    all.ResetToStartUpState();
    EXPECT_EQ(own->target->Alpha(), 0.7f);
}

TEST_F(InterfaceAnimationTest, ThingsThatPopInGrowTogetherAfterTheDelay) {
    Transform& first = canvas.AddChild("First").GetTransform();
    Transform& second = canvas.AddChild("Second").GetTransform();
    canvas.Add<Tasks::TweenLocalScaleOneByOneFromZeroToOne>().transforms = {first, second};
    Run(80ms);
    EXPECT_EQ(first.LocalScale(), Vector3(0));
    // The delay ends between 80 and 140 ms. Both have then grown by the same amount, so they start
    // together and not one after the other.
    Run(60ms);
    EXPECT_GT(second.LocalScale().x, 0);
    EXPECT_EQ(first.LocalScale(), second.LocalScale());
    Run(250ms);
    EXPECT_EQ(second.LocalScale(), Vector3(1));
}

} // namespace
} // namespace Testing
