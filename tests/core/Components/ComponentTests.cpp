#include "core/Components/BaseComponent.h"
#include "core/StateManagment/StateMachine.h"
#include "core/System/Scene/SceneObjectExtensions.h"
#include "tests/support/Scene/SceneTest.h"

namespace Ondrel::Core {
namespace {

using namespace StateManagment;
using testing::ElementsAre;

struct Listener : ReactiveBaseComponent {
    Task<> OnActivate() override {
        calls += "activate ";
        Subscriptions().Add(bell.Subscribe([this] { calls += "ring "; }));
        Keep(DeactivateCancellationToken().Register([this] { calls += "cancel "; }));
        return Task<>::Completed();
    }

    void OnDeactivate() override {
        calls += "deactivate ";
        ReactiveBaseComponent::OnDeactivate();
    }

    Signal<> bell;
    std::string calls;
};

using ComponentBases = Testing::SceneTest;

TEST_F(ComponentBases, ActivationComesWithTheStartAndWithEveryLaterEnable) {
    auto& listener = Scenes::Active().AddChild("Object").Add<Listener>();
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    EXPECT_EQ(listener.calls, "");

    Step();
    listener.SetEnabled(false);
    listener.bell.Emit();
    listener.SetEnabled(true);
    listener.bell.Emit();

    EXPECT_EQ(listener.calls, "activate cancel deactivate activate ring ");
    EXPECT_FALSE(listener.DeactivateCancellationToken().IsCancelled());
}

struct Doorman : Component, IStateEnterHandler, IStateExitHandler {
    void OnEnterState() override { Log::Info("enter {} {}", Name(), Owner().IsActive()); }
    void OnExitState() override { Log::Info("exit {} {}", Name(), Owner().IsActive()); }
};

struct StateMachines : Testing::SceneTest {
    static State& AddState(SceneObject& parent, const std::string& name) {
        SceneObject& object = SceneObjectExtensions::GetOrCreateChildObject(parent, name);
        object.Add<Doorman>();
        return SceneObjectExtensions::GetOrAddComponent<State>(object);
    }

    StateMachines() {
        machine.initialState = a;
        root->SetParent(Scenes::Active());
    }

    std::shared_ptr<SceneObject> root = SceneObject::Create("M");
    StateMachine& machine = root->Add<StateMachine>();
    State& a = AddState(*root, "A");
    State& b = AddState(*root, "B");
    SceneObject& bystander = root->AddChild("C");
};

TEST_F(StateMachines, AChangeBeforeTheStartPassesThroughTheInitialState) {
    machine.verbose = true;
    const auto listening = b.Enter().Subscribe([] { Log::Info("event"); });
    EXPECT_FALSE(b.Owner().IsActive());

    EXPECT_EQ(b.Set(), &b);
    EXPECT_EQ(b.Set(), nullptr);
    Step();

    EXPECT_THAT(log.Messages(), ElementsAre("(+) M ENTERED state: A", "enter A true", "(-) M EXITED state: A",
                                            "exit A true", "(+) M ENTERED state: B", "enter B true", "event",
                                            R"(State change ignored. State machine "M" already in "B" state.)"));
    EXPECT_FALSE(a.Owner().IsActive());
    EXPECT_TRUE(bystander.IsActive());
    EXPECT_EQ(SceneObjectExtensions::GetScenePath(b.Owner()), "/M/B");
}

TEST_F(StateMachines, AStrangerIsRefusedAndCannotSetItself) {
    State& stranger = AddState(bystander, "S");
    EXPECT_EQ(machine.ChangeState(stranger), nullptr);
    EXPECT_EQ(stranger.Set(), nullptr);
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("States must be the child of a StateMachine to operate."));
}

TEST_F(StateMachines, WithoutAnInitialStateEveryChangeComplainsAndStillWorks) {
    machine.initialState = nullptr;
    b.Set();
    b.ChangeState(a);
    EXPECT_EQ(machine.CurrentState(), &a);
    const std::string error = "Initial state is not setup for M state machine.";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(error, error));
}

TEST_F(StateMachines, AnEditorShowsANewInitialStateAtOnceAndMayClearIt) {
    machine.initialState = b;
    machine.OnInitialStateValueChanged();
    EXPECT_TRUE(b.Owner().IsActive());

    machine.initialState = nullptr;
    machine.OnInitialStateValueChanged();
    EXPECT_EQ(machine.CurrentState(), &b);
}

} // namespace
} // namespace Ondrel::Core
