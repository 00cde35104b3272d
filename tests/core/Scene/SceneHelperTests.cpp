#include "core/StateManagment/StateToggle.h"
#include "core/System/Layout/CameraFramingExtensions.h"
#include "core/System/Layout/HorizontalLayoutGroupSprite.h"
#include "core/System/Scene/SceneObjectExtensions.h"
#include "tests/support/Scene/SceneTest.h"

namespace Ondrel::Core {
namespace {

using SceneHelperTest = Testing::SceneTest;

static_assert(CameraFramingExtensions::GetBodyScreenOffsetX({.screenX = 0.25f}) == -0.5f);

TEST_F(SceneHelperTest, AToggleSetsItsStateWheneverItIsFoundOn) {
    using namespace StateManagment;
    const SceneObject& object = Spawn([](SceneObject& root) {
        root.Add<StateMachine>().initialState = root.AddChild("Initial").Add<State>();
        auto& link = root.Add<StateToggle>();
        link.state = root.AddChild("Chosen").Add<State>();
        link.toggle = root.Add<UI::Toggle>();
        link.toggle->SetIsOn(true);
    });
    const auto& machine = object.Get<StateMachine>();
    Step();
    EXPECT_EQ(machine.CurrentState()->Name(), "Chosen");

    machine.initialState->Set();
    object.Get<UI::Toggle>().SetIsOn(false);
    EXPECT_EQ(machine.CurrentState()->Name(), "Initial");
    object.Get<UI::Toggle>().SetIsOn(true);
    EXPECT_EQ(machine.CurrentState()->Name(), "Chosen");
}

TEST_F(SceneHelperTest, SpritesAreLinedUpAboutTheMiddleWithoutTheInactiveOnes) {
    SceneObject& row = Scenes::Active().AddChild("Row");
    row.Add<HorizontalLayoutGroupSprite>().spacing = 0.5f;
    for (const float width : {100, 900, 200, 100}) {
        SceneObject& child = row.AddChild("Child");
        child.GetTransform().SetLocalPosition({7, 7, 7});
        child.AddChild("Picture").Add<SpriteRenderer>(Sprite::Paint({{0, 0}, {width, 100}}, {}));
    }
    row.Children()[1]->SetActive(false);
    row.AddChild("Bare");
    Step(2);

    const std::vector<Vector3> expected{{-2, 0, 0}, {7, 7, 7}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}};
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_LT(glm::distance(row.Children()[index]->GetTransform().Position(), expected[index]), 0.001f) << index;
}

TEST_F(SceneHelperTest, ChildrenAndComponentsAreMadeOnlyWhereTheyAreMissing) {
    using namespace SceneObjectExtensions;
    using StateManagment::State;
    SceneObject& parent = Scenes::Active().AddChild("Parent");
    parent.GetTransform().SetLocalPosition({3, 4, 0});
    SceneObject& bare = parent.AddChild("Bare");
    SceneObject& made = GetOrCreateChildObject(parent, "Made");
    EXPECT_EQ(&GetOrCreateChildObject(parent, "Made"), &made);
    EXPECT_EQ(made.GetTransform().Position(), Vector3(0));

    auto& state = GetOrAddComponent<State>(made);
    EXPECT_EQ(&GetOrAddComponent<State>(made), &state);
    EXPECT_THAT(GetChildren<State>(parent), testing::ElementsAre(Ref(state)));

    DisableAll(GetChildren(parent));
    EXPECT_FALSE(bare.IsActive() || made.IsActive());
}

} // namespace
} // namespace Ondrel::Core
