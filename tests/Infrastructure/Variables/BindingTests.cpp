/*
 * These tests connect variables to scene objects through binding components and check which side
 * writes to the other, and when. Some bindings carry a variable's value to an alpha, an active
 * state or a position, and others carry a click or a position back to the variable. A binding gets
 * its variable and target after it is added, and a later Step or the end of Show lets it take
 * effect. From then on, changes to a flag or an alpha arrive at once, while positions are compared
 * frame by frame.
 */
#include "Infrastructure/Runtime/App/Variables/Bindings/ControlBindings.h"
#include "Infrastructure/Runtime/App/Variables/Bindings/LocalVariableBindings.h"
#include "Infrastructure/Runtime/App/Variables/Bindings/PositionBindings.h"
#include "engine/Graphics/Camera.h"
#include "tests/support/Skeleton/Puppet.h"
#include "tests/support/Stage/Stage.h"

namespace Vastrum::Infrastructure::App::Variables::Bindings {
namespace {

using namespace Infrastructure::Variables;

// The two objects are separate so that a test can switch off or destroy what is on one while the
// other stays alive.
class BindingTest : public Testing::Stage {
public:
    SceneObject& holder = Scenes::Active().AddChild("Variables");
    SceneObject& object = Scenes::Active().AddChild("Bound");
};

TEST_F(BindingTest, AlphasFollowTheVariableWhileTheBindingsAreActive) {
    auto& alpha = holder.Add<LocalFloatVariable>(0.25f);
    // Returns the binding so that its target can be set in the same statement, as that field has
    // another name in each type.
    const auto bind = [&]<class Binding>(Binding& binding) -> Binding& {
        binding.variable = alpha;
        return binding;
    };
    auto& group = holder.Add<UI::CanvasGroup>();
    auto& sprite = holder.Add<SpriteRenderer>();
    auto& skeleton = holder.Add<SkeletonAnimation>(Testing::Puppet());
    sprite.color = {1, 0, 0};
    bind(object.Add<BindCanvasGroupAlphaToLocalVariable>()).target = group;
    bind(object.Add<BindSpriteColorAlphaChannelToLocalVariable>()).sprite = sprite;
    bind(object.Add<BindSkeletonAnimationColorAlphaChannelToLocalVariable>()).skeletonAnimation = skeleton;
    const auto alphas = [&] { return std::array{group.Alpha(), sprite.color.a, skeleton.GetSkeleton().color.a}; };

    Step();
    EXPECT_THAT(alphas(), testing::Each(0.25f));
    alpha.SetValue(0.5f);
    object.SetActive(false);
    // The bindings are switched off with their object and miss this change, so the alphas stay at
    // 0.5.
    alpha.SetValue(0.75f);
    EXPECT_THAT(alphas(), testing::Each(0.5f));
    // Activation reads the variable again and catches up with 0.75, leaving red, green and blue as
    // they were.
    object.SetActive(true);
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 0.75f}));
}

TEST_F(BindingTest, AnObjectThatSwitchesItselfOffStaysOff) {
    auto& flag = holder.Add<LocalBoolVariable>(false);
    auto& binding = object.Add<BindActiveToLocalBoolVariable>();
    binding.target = object;
    binding.variable = flag;
    // The flag is false, so the binding switches off the object it sits on and with that stops
    // listening. Setting the flag to true cannot bring the object back.
    Step();
    flag.SetValue(true);
    EXPECT_FALSE(object.IsActive());

    object.SetActive(true);
    flag.SetValue(false);
    flag.SetValue(true);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(BindingTest, TheFlagWinsAtFirstAndThenFollowsItsToggle) {
    const auto flag = std::make_shared<GlobalBoolVariable>(true);
    SceneObject& canvas = Show([&](SceneObject& root) {
        auto& binding = root.Add<BindToggleToVariable>();
        binding.toggle = root.Add<UI::Toggle>();
        binding.volumeStateVariable = flag;
    });
    // The flag's true is copied to the toggle at the start, and after that a tap on the toggle is
    // copied to the flag.
    EXPECT_TRUE(canvas.Get<UI::Toggle>().IsOn());
    TapAt({100, 100});
    EXPECT_FALSE(flag->Value());
}

TEST_F(BindingTest, AClickOnTheButtonThatTheEditorFoundSetsTheFlag) {
    auto& flag = holder.Add<LocalBoolVariable>();
    // The binding is given no button. It looks for one on its own object, and does so in the
    // editor, so this has to be set while the object is built.
    Application::Current().isEditor = true;
    Show([&](SceneObject& root) {
        root.Add<UI::Button>();
        auto& binding = root.Add<SetLocalBoolVariableOnButtonClick>();
        binding.variable = flag;
        binding.valueToSet = true;
    });
    Application::Current().isEditor = false;
    // Building and showing the button must not set the flag, or the tap below would prove nothing.
    EXPECT_FALSE(flag.Value());
    TapAt({100, 100});
    EXPECT_TRUE(flag.Value());
}

TEST_F(BindingTest, APositionIsWrittenOnlyWhenItChangesAndUntilDestruction) {
    const auto position = std::make_shared<GlobalVectorVariable>(Vector3(9));
    auto& writer = object.Add<SynchronizePositionToVariable>();
    writer.target = object.GetTransform();
    writer.variable = position;
    auto& reader = holder.Add<SynchronizePositionFromVariable>();
    reader.source = position;
    reader.target = holder.GetTransform();
    // A reader without a source or a target has to stay idle and not disturb the other one.
    holder.Add<SynchronizePositionFromVariable>();
    Step();
    // The writer's first frame replaces the 9 with the object's own position, the origin.
    EXPECT_EQ(position->Value(), Vector3(0));

    position->SetValue(Vector3(5));
    Step();
    // The object has not moved, so the writer leaves the 5 alone and the reader can pass it on.
    EXPECT_EQ(holder.GetTransform().Position(), Vector3(5));

    // Disabling the writer does not stop it: the move below still reaches the variable and,
    // through it, the holder.
    writer.SetEnabled(false);
    object.GetTransform().SetPosition({1, 2, 3});
    Step();
    EXPECT_EQ(holder.GetTransform().Position(), Vector3(1, 2, 3));
}

TEST_F(BindingTest, ThePointBehindTheInterfaceMovesWithTheCameraWhileThereIsOne) {
    const auto position = std::make_shared<GlobalVectorVariable>();
    Transform& camera = object.Add<Camera>().GetTransform();
    camera.SetPosition({1, 0, -10});
    Show([&](SceneObject& root) {
        SceneObject& marker = root.AddChild("Marker");
        auto& binding = marker.Add<SynchronizeUIPositionToVariable>();
        binding.target = UI::RectTransform::Of(marker).Place(UI::Anchor::Center, {0, 200}, {10, 10}).GetTransform();
        binding.variable = position;
    });
    // The marker is 200 above the centre, which is 2 units in the world, and the camera adds its
    // own x of 1.
    EXPECT_LT(glm::distance(position->Value(), {1, 2, 0}), 0.001f);

    camera.SetPosition({4, 0, -10});
    Destroy(object);
    // The first frame has to pick up the camera's move to x = 4. The next one finds no camera and
    // has to leave that value in place.
    Step(2);
    EXPECT_LT(glm::distance(position->Value(), {4, 2, 0}), 0.001f);
}

} // namespace
} // namespace Vastrum::Infrastructure::App::Variables::Bindings
