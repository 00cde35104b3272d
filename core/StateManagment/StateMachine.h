#pragma once

#include "core/Prelude.h"
#include "engine/Scene/SceneObject.h"

namespace Ondrel::Core::StateManagment {

class StateMachine;

/// For components on a state's object: told once that state is current and its object active.
class IStateEnterHandler {
public:
    virtual ~IStateEnterHandler() = default;
    virtual void OnEnterState() = 0;
};

/// For components on a state's object: told before that state stops being current.
class IStateExitHandler {
public:
    virtual ~IStateExitHandler() = default;
    virtual void OnExitState() = 0;
};

/// Makes its object one of the states of the `StateMachine` on the parent.
class State : public Component {
public:
    /// Makes this the current state. Gives the new current state, or null if the change was ignored or refused.
    State* Set();

    /// Makes a sibling the current state.
    void ChangeState(State& state);

    /// Null, with an error in the log, if the parent has none.
    StateMachine* GetStateMachine();

    static constexpr bool AllowReentry() { return false; }

    /// Emitted after the enter handlers have run.
    const Signal<>& Enter() const { return enter; }

private:
    friend class StateMachine;

    Signal<> enter;
    Ref<StateMachine> stateMachine;
};

/// Keeps exactly one of the children that carry a `State` active. Changes happen at once, also from within a change.
class StateMachine : public Component {
public:
    Ref<State> initialState;

    /// Whether every change, and every request that is ignored or refused, is logged.
    bool verbose = false;

    /// Gives the new current state, or null if `state` is current already or belongs to another machine.
    State* ChangeState(State& state);

    /// Enters the initial state, unless that has been done.
    void Initialize();

    /// For an editor, which shows the initial state as soon as it is chosen.
    void OnInitialStateValueChanged();

    State* InitialState() const { return initialState.Get(); }
    State* CurrentState() const { return currentState.Get(); }

    /// In the order of the children.
    const std::vector<Ref<State>>& States();

private:
    void OnCreated() override { DiscoverStates(); }
    void OnStart() override { Initialize(); }

    void DiscoverStates();
    State* SwitchTo(State& state);
    void Exit(State& state);
    void Enter(State& state);
    void Trace(const std::string& line) const;

    Ref<State> currentState;
    std::vector<Ref<State>> states;
    bool isInitialized = false;
    bool isInitialStateInitialized = false;
};

} // namespace Ondrel::Core::StateManagment
