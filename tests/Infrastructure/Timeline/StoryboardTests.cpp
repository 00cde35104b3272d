/*
 * Builds timelines through a storyboard and checks that their outcome doesn't depend on the length
 * of a frame. The first test plays one show with several frame times and compares the pose at the
 * start and at the end; the second records the order in which states are entered. Each clip is
 * given as a start and a duration, and it is the clip's time, not its place in the call chain,
 * that decides when it acts.
 */
#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"
#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "engine/UI/Canvas.h"
#include "tests/support/Scene/SceneTest.h"

namespace Vastrum::Timeline {
namespace {

using StoryboardTest = Testing::SceneTest;
using Infrastructure::Extensions::TimelinePlayerExtensions::PlayAsync;

TEST_F(StoryboardTest, APanelStartsAndLandsWhereItsClipsSayAtAnyFrameRate) {
    SceneObject& root = Spawn([](SceneObject& canvas) { canvas.Add<UI::Canvas>(); });
    SceneObject& panel = root.AddChild("Panel");
    SceneObject& badge = panel.AddChild("Badge");
    auto& image = panel.Add<UI::Image>();
    // The slide is relative to this place: an offset of -200 starts the panel at 50 - 200 = -150,
    // and an offset of 0 brings it back to 50.
    const auto& rectangle = UI::RectTransform::Of(panel).Place(UI::Anchor::Center, {0, 50}, {400, 300});
    TimelinePlayer& show = Storyboard(root)
                               .Fade(panel, 0, 1, {0ms, 70ms})
                               .Fade(panel, 1, 0.9f, {70ms, 30ms})
                               .Pop(panel, 0.5f, 1, {50ms, 190ms})
                               .Slide(panel, {0, -200}, {0, 0}, {20ms, 130ms})
                               .Fill(image, 0, 0.25f, {0ms, 40ms})
                               .Fill(image, 0.25f, 0.75f, {40ms, 40ms})
                               .Tint(image, {0, 0, 0}, {1, 0, 0}, {0ms, 10ms})
                               .Turn(badge, 0, 30, {0ms, 100ms})
                               .Scale(badge, 0, 2, {0ms, 100ms})
                               .Show(badge, {110ms, 130ms})
                               .Player();

    // The show ends at 240 ms. Frames of 7 ms pass through each clip, while one of 300 ms jumps
    // over all of them and must still leave their final values. Replaying the same player also
    // checks that the start values are set again.
    for (const Seconds frame : {7ms, 33ms, 300ms}) {
        frameTime = frame;
        const Task<> shown = PlayAsync(show);
        // No frame has run yet. The pop begins at 50 ms and the slide at 20 ms, but their first
        // values must already show, or the panel would jump when they begin.
        EXPECT_EQ(panel.Get<UI::CanvasGroup>().Alpha(), 0);
        EXPECT_EQ(panel.GetTransform().LocalScale().x, 0.5f);
        EXPECT_EQ(rectangle.AnchoredPosition(), Vector2(0, -150));
        EXPECT_FALSE(badge.IsActive());

        Await(shown);
        EXPECT_EQ(panel.Get<UI::CanvasGroup>().Alpha(), 0.9f);
        EXPECT_EQ(panel.GetTransform().LocalScale(), Vector3(1));
        EXPECT_NEAR(rectangle.AnchoredPosition().y, 50, 0.001f);
        EXPECT_EQ(image.fillAmount, 0.75f);
        EXPECT_EQ(image.GetColor(), (Color{1, 0, 0}));
        EXPECT_NEAR(badge.GetTransform().LocalAngle(), 30, 0.01f);
        EXPECT_EQ(badge.GetTransform().LocalScale().x, 2);
        EXPECT_TRUE(badge.IsActive());
    }
}

TEST_F(StoryboardTest, EveryStateIsEnteredInTurnEvenWithinOneFrame) {
    using namespace Ondrel::Core::StateManagment;
    std::string entered;
    Spawn([&](SceneObject& root) {
        const auto addState = [&](const std::string& name) -> State& {
            auto& state = root.AddChild(name).Add<State>();
            // The name is captured by value because the parameter may refer to a temporary string.
            // Subscribing before the machine is given its initial state makes sure that entering
            // "a" is recorded.
            state.Keep(state.Enter().Subscribe([&entered, name] { entered += name; }));
            return state;
        };
        root.Add<StateMachine>().initialState = addState("a");
        // The clip for c is added first but starts at 10 ms, b at 5 ms. One step passes both, and
        // each state must still be entered, in order of time.
        Storyboard(root).Enter(addState("c"), 10ms).Enter(addState("b"), 5ms).AutoPlay();
    });
    Step();
    EXPECT_EQ(entered, "abc");
}

} // namespace
} // namespace Vastrum::Timeline
