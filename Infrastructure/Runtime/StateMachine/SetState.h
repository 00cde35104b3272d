#pragma once

#include "core/StateManagment/StateMachine.h"

namespace Vastrum::Infrastructure {

/// A machine, and the state to put it in.
struct StateDescriptor {
    using NamedState = std::pair<std::string, Ref<Ondrel::Core::StateManagment::State>>;

    /// For an editor to choose from: every state below the machine, under its object's name.
    std::vector<NamedState> GetStates() const;

    Ref<Ondrel::Core::StateManagment::StateMachine> StateMachine;
    Ref<Ondrel::Core::StateManagment::State> State;
};

/// Switches other machines, in order, whenever the state on its object is entered. Missing machines are skipped.
class SetState : public Component, public Ondrel::Core::StateManagment::IStateEnterHandler {
public:
    using StateDescriptor = Infrastructure::StateDescriptor;

    std::vector<StateDescriptor> stateDescriptors;

    void OnEnterState() override;
};

/// The same on request.
class SetStateComponent : public Component {
public:
    using StateDescriptor = Infrastructure::StateDescriptor;

    std::vector<StateDescriptor> stateDescriptors;

    void SetState() const;
};

} // namespace Vastrum::Infrastructure
