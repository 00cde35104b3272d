/*
 * Sends pointer and key input to a canvas with one button of 200 by 100 in its middle and counts
 * the clicks that come out. TapAt and PressAt act on a point, whatever lies there; Tap aims at a
 * control and throws when something keeps it from being reached, and Obstacle gives the reason as
 * text. Setting pointerId to the mouse brings in hovering, which a finger doesn't have.
 */
#include "engine/Input/PointerRouter.h"
#include "engine/Input/Triggers.h"
#include "engine/UI/Controls/Toggle.h"
#include "tests/engine/UI/Widgets.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Obstacle;
using testing::Optional;

class UIPointer : public UITest {
public:
    UIPointer() {
        button->Keep(button->OnClick([this] { ++clicks; }));
    }

    static constexpr Vector2 Middle{960, 540};
    static constexpr Vector2 Aside{100, 100};

    SceneObject& canvas = Show([](SceneObject&) {});
    Ref<Button> button = AddControl(canvas);
    int clicks = 0;
};

TEST_F(UIPointer, AButtonGoesThroughItsStatesAndClicksOnlyWhereItWasPressed) {
    using enum SelectionState;
    std::vector<SelectionState> states;
    // Subscribing reports the current state at once, hence the first Normal in the list below.
    const Subscription watching = button->State().Subscribe([&](SelectionState state) { states.push_back(state); });
    pointerId = MousePointerId;

    MoveTo(Middle);
    // The first drag leaves the button before the release and the second arrives from outside, so
    // neither has both ends on it and neither clicks.
    Drag(Middle, Aside, 1);
    Drag(Aside, Middle, 1);
    EXPECT_EQ(clicks, 0);
    Tap(button);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    EXPECT_THAT(states, ElementsAre(Normal, Highlighted, Pressed, Normal, Highlighted, Pressed, Highlighted, Disabled));
}

TEST_F(UIPointer, AFingerLeavesNoHighlightAndACancelledPressIsNoClick) {
    Tap(button);
    EXPECT_EQ(button->State().Value(), SelectionState::Normal);
    PressAt(Middle);
    Send(PointerInput{PointerAction::Cancel, Middle, pointerId});
    EXPECT_EQ(button->State().Value(), SelectionState::Normal);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIPointer, AButtonMustBeUsableBothWhenPressedAndWhenReleased) {
    for (const bool atPress : {false, true}) {
        button->SetInteractable(atPress);
        PressAt(Middle);
        button->SetInteractable(!atPress);
        Release();
    }
    button->SetInteractable(true);
    canvas.Add<CanvasGroup>().SetInteractable(false);
    TapAt(Middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->State().Value(), SelectionState::Disabled);
    EXPECT_THAT(Obstacle(button), Optional(HasSubstr("disabled")));
}

TEST_F(UIPointer, ARestingFingerDoesNotKeepAnotherFromTapping) {
    Send(PointerInput{PointerAction::Down, Aside, 7});
    EXPECT_TRUE(Input::Current().PointerWentDown());
    PressAt(Middle);
    // Finger 7 is still down, so the second finger doesn't count as the pointer going down, yet it
    // can click.
    EXPECT_FALSE(Input::Current().PointerWentDown());
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIPointer, AKeyIsDownForOneFrameAndRepeatsDoNotCount) {
    PressKey(Key::Escape);
    EXPECT_TRUE(Input::Current().WentDown(Key::Escape));
    Send(KeyInput{Key::Escape, true});
    EXPECT_FALSE(Input::Current().WentDown(Key::Escape));
}

TEST_F(UIPointer, ADialogBlocksWhatIsBehindItBySortingOrder) {
    SceneObject& dialog =
        Show([](SceneObject& root) { AddBox(root, "Dim").Owner().Get<Image>().SetColor({.a = 0.5f}); }, 10);
    TapAt(Middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Testing::IsVisible(button));
    EXPECT_THROW(Tap(button), Error);
    EXPECT_THAT(Obstacle(button), Optional(HasSubstr("covered by 'Canvas/Dim'")));

    // Order 20 lifts the button over the dialog's 10. Once this canvas is off again, the tap gets
    // through because the dialog no longer blocks the pointer.
    auto& raised = button->Owner().Add<Canvas>(20);
    Tap(button);
    raised.SetEnabled(false);
    dialog.Add<CanvasGroup>().blocksPointer = false;
    Tap(button);
    EXPECT_EQ(clicks, 2);

    // The default colour is opaque, so the button can't be seen, and that is an obstacle even
    // though pointers pass through.
    dialog.FindInChildren<Image>()->SetColor({});
    EXPECT_THAT(Obstacle(button), Optional(HasSubstr("hidden")));
}

TEST_F(UIPointer, ScaleRotationAndMasksDecideWhatIsHit) {
    SceneObject& holder = canvas.AddChild("Holder");
    button->Owner().SetParent(holder);
    holder.GetTransform().SetLocalAngle(90);
    holder.GetTransform().SetLocalScale(Vector3(2));
    const auto hits = [&](Vector2 offset) { return PointerRouter::Current().ObjectAt(Middle + offset) != nullptr; };
    // Turned by 90 degrees and doubled, the button reaches 100 sideways and 200 upwards from the
    // middle. The mask below is doubled too and cuts this to 50 each way.
    EXPECT_TRUE(hits({90, 190}));
    EXPECT_FALSE(hits({110, 0}));

    holder.Add<RectMask>().Rectangle().SetSize({50, 50});
    EXPECT_TRUE(hits({40, 40}));
    EXPECT_FALSE(hits({40, 60}));

    holder.GetTransform().SetLocalScale(Vector3(0));
    EXPECT_FALSE(hits({0, 0}));
}

TEST_F(UIPointer, APressThatTheInterfaceDoesNotTakeGoesToTheWorld) {
    SceneObject& bush = Spawn([](SceneObject&) {});
    PointerRouter::Current().AddLayer(PointerLayer::World, [&](Vector2) { return &bush; });
    std::vector<Vector2> heard;
    const auto note = [&](const PointerEvent& event) { heard.push_back(event.position); };
    bush.Keep(bush.Add<PointerTrigger>().Presses().Subscribe(note));
    bush.Keep(bush.Add<DragTrigger>().Ends().Subscribe(note));

    Tap(button);
    // The drag ends over the button, but its end still goes to the object that took the press.
    Drag(Aside, Middle);
    EXPECT_THAT(heard, ElementsAre(Aside, Middle));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIPointer, AClickMayUnloadItsOwnScene) {
    const std::size_t objectsBefore = Object::CountInMemory();
    const Task<> first = button->NextClick();
    // This button sits 300 units up and to the right, clear of the first. It is never clicked, so
    // its task ends as cancelled when the scene goes.
    const Task<> unheard =
        AddControl(canvas).Rectangle().SetAnchoredPosition(Aside * 3.0f).Owner().Get<Button>().NextClick();
    button->Keep(button->OnClick([] { Scenes::Load("Next", [](SceneObject&) {}).Forget(); }));
    pointerId = MousePointerId;

    Tap(button);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    // This press is held while the next scene takes over, so its release must not count as a
    // click.
    PressAt(Middle);
    Step(2);
    Release();
    EXPECT_EQ(Scenes::Active().name, "Next");
    EXPECT_EQ(unheard.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(clicks, 1);
    // A lower count shows that the old scene's objects were really freed and that no callback or
    // task keeps them alive.
    EXPECT_LT(Object::CountInMemory(), objectsBefore);
}

TEST_F(UIPointer, TogglesFlipAloneAndExcludeEachOtherInAGroup) {
    SceneObject& row = canvas.AddChild("Row");
    row.Add<RowLayout>();
    auto& first = AddControl<Toggle>(row);
    auto& second = AddControl<Toggle>(row);
    first.checkmark = AddBox(first.Owner()).Owner();
    Tap(first);
    Tap(first);
    EXPECT_FALSE(first.IsOn() || first.checkmark->IsActive());

    first.group = second.group = row.Add<ToggleGroup>();
    Tap(second);
    Tap(first);
    // In a group, tapping the toggle that is on leaves it on; without one, the second tap above
    // switched it off.
    Tap(first);
    EXPECT_TRUE(first.IsOn() && first.checkmark->IsActive());
    EXPECT_FALSE(second.IsOn());
}

} // namespace
} // namespace Engine::UI
