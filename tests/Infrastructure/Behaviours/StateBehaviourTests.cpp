/*
 * Checks how state machines are switched from outside: by a state that sets others on being
 * entered, by a component on request, and by the store that the build is for. SpawnMachine gives
 * every machine an "Initial" state, so a test can tell a machine that was switched from one that
 * was left alone. Logged errors are part of what is expected.
 */
#include "Infrastructure/Runtime/StateMachine/SetState.h"
#include "Infrastructure/Runtime/StateMachine/StoreSpecificStateMachine.h"
#include "core/App/AppInfoSettings.h"
#include "core/Hosting/GameHost.h"
#include "tests/support/Device/TestDevice.h"
#include "tests/support/Scene/SceneTest.h"

namespace Vastrum::Infrastructure {
namespace {

using namespace Ondrel::Core;
using namespace Ondrel::Core::StateManagment;
using testing::ElementsAre;
using testing::HasSubstr;

class StateBehaviourTest : public Testing::SceneTest {
public:
    /// A machine in the state "Initial", beside whatever `build` adds.
    static StateMachine& SpawnMachine(const Builder& build) {
        const auto buildAll = [&](SceneObject& root) {
            // Added before `build` runs, so that a test can find "Initial" and put further
            // components on it.
            root.Add<StateMachine>().initialState = root.AddChild("Initial").Add<State>();
            build(root);
        };
        return Spawn(buildAll, "Machine").Get<StateMachine>();
    }

    /// The name of the state that a machine with a child for each of the stores ends in; Amazon is its default.
    std::string ShownAmong(const std::vector<Store>& stores) const {
        const StateMachine& machine = SpawnMachine([&](SceneObject& root) {
            root.Add<Vastrum::App::Localization::StoreSpecificStateMachine>().defaultStore = Store::Amazon;
            for (const Store store : stores) {
                // Named after its store, so the name of the final state says which store was
                // chosen.
                SceneObject& child = root.AddChild(EnumName(store));
                child.Add<State>();
                child.Add<Vastrum::App::Localization::StoreSpecificState>().store = store;
            }
        });
        Step(2);
        return machine.CurrentState()->Name();
    }

    Testing::TestDevice device;
};

TEST_F(StateBehaviourTest, AStateChangeCascadesPastMissingMachines) {
    StateMachine& led = SpawnMachine([](SceneObject& root) { root.AddChild("Other").Add<State>(); });
    // The states come with their names in the order of the children, which the indices 0 and 1
    // below rely on.
    const auto choices = StateDescriptor{led, nullptr}.GetStates();
    ASSERT_THAT(choices, ElementsAre(testing::Key("Initial"), testing::Key("Other")));

    SpawnMachine([&](SceneObject& root) {
        // The first descriptor has no machine. It must be skipped without keeping the second from
        // being applied when "Initial" is entered.
        root.FindChild("Initial")->Add<SetState>().stateDescriptors = {{}, {led, choices[1].second}};
    });
    Step();
    EXPECT_EQ(led.CurrentState()->Name(), "Other");

    auto& onRequest = led.Owner().Add<SetStateComponent>();
    onRequest.stateDescriptors = {{led, choices[0].second}};
    // Takes effect within the call, so no step is needed before the check.
    onRequest.SetState();
    EXPECT_EQ(led.CurrentState()->Name(), "Initial");
}

TEST_F(StateBehaviourTest, TheBuildsStoreIsShownOrElseTheDefaultOne) {
    AppInfoSettings::AddToCatalogue(AppInfoSettings::FromBuildConfig);
    Await(GameHost::CreateDefaultHost({}));
    // The default is Amazon, so GooglePlay can only come from the build's own store.
    EXPECT_EQ(ShownAmong({Store::Amazon, Store::GooglePlay}), "GooglePlay");
    EXPECT_EQ(ShownAmong({Store::Huawei, Store::Amazon}), "Amazon");

    // Neither the build's store nor the default has a state, so the machine stays where it began
    // and the failure is logged twice. The message ends in the name that SpawnMachine gives the
    // object.
    EXPECT_EQ(ShownAmong({Store::Huawei}), "Initial");
    const std::string failure = "Failed to find state for Amazon store. Machine";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(failure, HasSubstr(failure)));

    // Two states for one store are an error, and the default is not used to get round it. The
    // earlier errors were taken out of the log, so the one below is new.
    EXPECT_EQ(ShownAmong({Store::GooglePlay, Store::GooglePlay, Store::Amazon}), "Initial");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("more than one")));
}

} // namespace
} // namespace Vastrum::Infrastructure
