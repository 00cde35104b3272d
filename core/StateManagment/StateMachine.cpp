/*
 * Runs a state machine on scene objects, where the states are children of the machine's object. A
 * state finds the machine through its parent and passes the change on to it. The machine
 * initializes itself on first use, hiding the children other than the initial state, and then
 * exits the old state before it enters the new one. Exit and enter handlers both run while their
 * state's object is active.
 */
#include "core/StateManagment/StateMachine.h"

#include "core/System/Scene/SceneObjectExtensions.h"
#include "engine/Base/Log.h"

namespace Ondrel::Core::StateManagment {

State* State::Set() {
    StateMachine* machine = GetStateMachine();
    return machine ? machine->ChangeState(*this) : nullptr;
}

void State::ChangeState(State& state) {
    if (StateMachine* machine = GetStateMachine())
        machine->ChangeState(state);
}

StateMachine* State::GetStateMachine() {
    if (const SceneObject* parent = Owner().Parent(); parent && !stateMachine)
        stateMachine = parent->Find<StateMachine>();
    if (!stateMachine)
        Log::Error("States must be the child of a StateMachine to operate.");
    return stateMachine.Get();
}

// If the first call asks for a state other than the initial one, the initial state is entered and
// exited on the way. If it asks for the initial state itself, the result is null, as that state is
// already current by then.
State* StateMachine::ChangeState(State& state) {
    Initialize();
    return SwitchTo(state);
}

void StateMachine::Initialize() {
    if (isInitialized)
        return;
    DiscoverStates();
    // Leaves `isInitialized` false, so the next call tries again and may find an initial state by
    // then.
    if (!initialState) {
        Log::Error("Initial state is not setup for {} state machine.", Name());
        return;
    }
    // An enter handler that changes the state comes through here again before `isInitialized` is
    // set. This check keeps it from entering the initial state a second time.
    if (!currentState)
        SwitchTo(*initialState);
    isInitialized = true;
}

void StateMachine::OnInitialStateValueChanged() {
    Initialize();
    if (initialState)
        SwitchTo(*initialState);
}

const std::vector<Ref<State>>& StateMachine::States() {
    Initialize();
    return states;
}

void StateMachine::DiscoverStates() {
    // The children are gathered once; those added later do not appear in `states`.
    if (std::exchange(isInitialStateInitialized, true))
        return;
    states = SceneObjectExtensions::GetChildren<State>(Owner());
    for (const Ref<State>& state : states)
        if (state != initialState)
            state->Owner().SetActive(false);
}

State* StateMachine::SwitchTo(State& state) {
    if (CurrentState() == &state) {
        Trace(fmt::format(R"(State change ignored. State machine "{}" already in "{}" state.)", Name(), state.Name()));
        return nullptr;
    }
    if (state.Owner().Parent() != &Owner()) {
        Trace(fmt::format(R"(State "{}" is not a child of "{}" StateMachine state change canceled.)", state.Name(),
                          Name()));
        return nullptr;
    }
    if (currentState)
        Exit(*currentState);
    Enter(state);
    // Not simply `state`, since an enter handler may already have moved the machine on.
    return CurrentState();
}

void StateMachine::Exit(State& state) {
    Trace(fmt::format("(-) {} EXITED state: {}", Name(), state.Name()));
    for (IStateExitHandler* handler : state.Owner().FindAll<IStateExitHandler>())
        handler->OnExitState();
    state.Owner().SetActive(false);
    currentState = nullptr;
}

void StateMachine::Enter(State& state) {
    // Set before the handlers run, so that they see the new state as current and can switch away
    // from it.
    currentState = state;
    Trace(fmt::format("(+) {} ENTERED state: {}", Name(), state.Name()));
    state.Owner().SetActive(true);
    for (IStateEnterHandler* handler : state.Owner().FindAll<IStateEnterHandler>())
        handler->OnEnterState();
    state.enter.Emit();
}

void StateMachine::Trace(const std::string& line) const {
    if (verbose)
        Log::Info("{}", line);
}

} // namespace Ondrel::Core::StateManagment
