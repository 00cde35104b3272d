/*
 * Checks the helpers that sit beside buttons and labels: double clicks, the press effect, the
 * followers of a control's state and the shared font sizes. The fixture supplies a canvas with one
 * button, and each test adds the component it needs, then acts through taps, presses or text
 * changes. Layout and followers catch up during steps, so these come before the expectations.
 */
#include "game/App/UI/Buttons/ButtonDoubleClickEventProvider.h"
#include "game/App/UI/Buttons/InteractableFollowers.h"
#include "game/App/UI/Buttons/PointerDownScaleEffect.h"
#include "game/App/UI/Layout/FontSizeConstraints.h"
#include "tests/support/Stage/Stage.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Vastrum::App::UI::Buttons;

class WidgetTest : public Stage {
public:
    SceneObject& AddBox() { return UI::RectTransform::Of(canvas.AddChild("Box")).SetSize({300, 100}).Owner(); }

    // The order of these three fields matters: the box is added to the canvas, and the button to
    // the box.
    SceneObject& canvas = Show([](SceneObject&) {});
    SceneObject& object = AddBox();
    UI::Button& button = object.Add<UI::Button>();
};

// The event must stay silent 450 ms after the last click and have come by 550 ms. Two clicks 600
// ms apart are therefore two bursts of one, while three clicks 300 ms apart are a single burst,
// although it lasts 600 ms from first to last.
TEST_F(WidgetTest, ABurstOfClicksIsOneDoubleClickOnceItHasEnded) {
    auto& provider = object.Add<ButtonDoubleClickEventProvider>();
    provider.targetButton = button;
    object.Add<UI::Image>();
    int count = 0;
    const Subscription counting = provider.doubleClick.Subscribe([&] { ++count; });

    struct Clicks {
        int number;
        Seconds apart;
        int doubleClicks;
    };
    for (const auto [number, apart, doubleClicks] : {Clicks{1, 0s, 0}, {2, 300ms, 1}, {2, 600ms, 0}, {3, 300ms, 1}}) {
        count = 0;
        for (int click = 0; click < number; ++click) {
            Run(apart);
            Tap(button);
        }
        Run(450ms);
        EXPECT_EQ(count, 0);
        Run(100ms);
        EXPECT_EQ(count, doubleClicks) << number << " clicks, " << apart.count() << " s apart";
    }
}

TEST_F(WidgetTest, OnlyAnInteractableControlGivesWayUnderAFinger) {
    object.Add<SelectablePointerDownScaleEffect>().selectable = button;
    // A starting scale other than 1 shows that the effect works from the object's own scale: a
    // press takes 2 to 1.97, and the release has to restore exactly 2.
    object.GetTransform().SetLocalScale(Vector3(2));
    for (const bool isInteractable : {true, false}) {
        button.SetInteractable(isInteractable);
        PressAt(PointOn(button).value());
        EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().y, isInteractable ? 1.97f : 2);
        Release();
        EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(2));
    }
}

// The group stays switched off throughout, so if the followers heeded it, the second round, with
// the button on, would still show the disabled colour and the padlock.
TEST_F(WidgetTest, FollowersHeedTheControlsOwnSwitchAndNotItsGroup) {
    auto& image = object.Add<ButtonImage>();
    image.button = button;
    image.image = AddBox().Add<UI::Image>();
    auto& label = object.Add<SelectableLabel>();
    label.control = button;
    label.label = AddBox().Add<UI::Label>();
    auto& padlock = object.Add<NonInteractableSelectableState>();
    padlock.selectable = button;
    padlock.stateComponent = AddBox();
    object.Add<ButtonLabel>().button = button;
    canvas.Add<UI::CanvasGroup>().SetInteractable(false);

    for (const bool isInteractable : {false, true}) {
        button.SetInteractable(isInteractable);
        Step();
        const Color color = isInteractable ? button.colors.normalColor : button.colors.disabledColor;
        EXPECT_EQ(image.image->GetColor(), color);
        EXPECT_EQ(label.label->GetColor(), color);
        EXPECT_EQ(padlock.stateComponent->IsActive(), !isInteractable);
    }
}

TEST_F(WidgetTest, LabelsShrinkTogetherAndStaySo) {
    const TextStyle style{.size = 60, .minSize = 10};
    auto& brief = AddBox().Add<UI::Label>("Yes", style);
    auto& lengthy = AddBox().Add<UI::Label>("Certainly, by all means", style);
    const float needed = lengthy.FontSize();
    // If the long text fitted at 60 there would be no shrinking to share, and the rest would prove
    // nothing.
    ASSERT_LT(needed, 60);

    canvas.Add<Vastrum::App::UI::MinFontSizeConstraint>().textFields = {brief, lengthy};
    Step();
    lengthy.SetText("No");
    Step();
    // Neither text needs the small size any more, yet both labels keep it.
    EXPECT_EQ(brief.FontSize(), needed);
    EXPECT_EQ(lengthy.FontSize(), needed);
}

TEST_F(WidgetTest, MathLabelsShrinkTogetherAndGrowBack) {
    auto& one = AddBox().Add<UI::MathLabel>("1", 60.0f);
    auto& other = AddBox().Add<UI::MathLabel>("2", 60.0f);
    canvas.Add<Vastrum::App::UI::MathTextMinFontSizeConstraint>().textFields = {one, other};
    Step();

    other.SetText("123456789012345");
    Step(3);
    EXPECT_LT(one.FontSize(), 50);
    EXPECT_EQ(one.FontSize(), other.FontSize());
    // A fit scale near 1 means that the font size alone makes the long text fit, with no further
    // scaling on top.
    EXPECT_NEAR(other.FitScale(), 1, 0.01f);

    other.SetText("3");
    Step(3);
    EXPECT_EQ(one.FontSize(), 60);
}

} // namespace
} // namespace Testing
