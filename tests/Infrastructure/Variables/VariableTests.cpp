/*
 * These tests cover how variables start, reset and report changes, and two components built around
 * them or around scene loads. A variable takes its initial value when it is first used and again
 * at Reset, and subscribers hear of a value when it differs from the last one.
 */
#include "Infrastructure/Runtime/App/Variables/Global/ResetGlobalIntegerVariable.h"
#include "Infrastructure/Runtime/App/Variables/KeepAlive.h"
#include "Infrastructure/Runtime/App/Variables/Local/LocalVariable.h"
#include "tests/support/Scene/SceneTest.h"

namespace Vastrum::Infrastructure::Variables {
namespace {

using VariableTest = Testing::SceneTest;

TEST_F(VariableTest, StartsFromTheInitialValueItHasAtFirstUseAndTellsOnlyOfChanges) {
    GlobalIntegerVariable variable;
    variable.InitialValue = 3;
    std::vector<int> seen;
    const Subscription listening = variable.Subscribe([&](int value) { seen.push_back(value); });

    variable.Reset();
    variable.SetValue(5);
    variable.SetValue(5);
    variable.Reset();
    // Subscribing and the first Reset together report 3 once, the repeated 5 adds nothing, and the
    // last Reset goes from 5 back to 3.
    EXPECT_THAT(seen, testing::ElementsAre(3, 5, 3));
}

TEST_F(VariableTest, ALocalVariableHasAnotherInitialValueInAPreview) {
    auto& variable = Scenes::Active().AddChild("Holder").Add<LocalFloatVariable>(1.0f);
    variable.editTimeInitialValue = 2;

    Application::Current().isPlaying = false;
    EXPECT_EQ(variable.Value(), 2);
    Application::Current().isPlaying = true;
    // Reset chooses the initial value by the mode at the time of the call, so it gives 1 here and
    // not the 2 of the preview.
    variable.Reset();
    EXPECT_EQ(variable.Value(), 1);
}

TEST_F(VariableTest, TheTargetIsResetOnActivationAndByTheSourceWhileActive) {
    const auto source = std::make_shared<GlobalIntegerVariable>();
    const auto target = std::make_shared<GlobalIntegerVariable>(7);
    SceneObject& object = Spawn([&](SceneObject& root) { root.Add<ResetGlobalIntegerVariable>(source, target); });
    // Puts 7 back into the target first, so that a 0 afterwards can come from nothing but the
    // reaction to the source. Pass a new value each time, since a repeated one is not reported.
    const auto targetAfterSourceBecomes = [&](int value) {
        target->SetValue(7);
        source->SetValue(value);
        return target->Value();
    };

    Step();
    // Resetting means writing 0 here, although the target was made with 7.
    EXPECT_EQ(target->Value(), 0);
    EXPECT_EQ(targetAfterSourceBecomes(1), 0);
    object.SetActive(false);
    EXPECT_EQ(targetAfterSourceBecomes(2), 7);
}

TEST_F(VariableTest, AVariableThatWasLeftOutIsAnErrorAndNoCrash) {
    Spawn([](SceneObject& root) { root.Add<ResetGlobalIntegerVariable>(nullptr, nullptr); });
    Step();
    // Two missing variables give one error in all, and the frame still completes.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("GlobalVariable")));
}

TEST_F(VariableTest, KeepAliveCarriesItsObjectThroughSceneLoads) {
    Ref<SceneObject> kept;
    Await(Scenes::Load("First", [&](SceneObject& root) { kept = root.AddChild("Kept").Add<KeepAlive>().Owner(); }));
    Await(Scenes::Load("Second", [](SceneObject&) {}));
    // The reference is empty once its object is destroyed, so this has to stop the test before the
    // next line uses it.
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsActiveInHierarchy());
}

} // namespace
} // namespace Vastrum::Infrastructure::Variables
