/*
 * Puts each listed state machine into its paired state, in list order, either on entering a state
 * or on an explicit call.
 */
#include "Infrastructure/Runtime/StateMachine/SetState.h"

namespace Vastrum::Infrastructure {
namespace {

void ChangeStates(const std::vector<StateDescriptor>& descriptors) {
    // State is dereferenced without a test, so a descriptor with a machine needs a state too.
    for (const StateDescriptor& descriptor : descriptors)
        if (descriptor.StateMachine)
            descriptor.StateMachine->ChangeState(*descriptor.State);
}

} // namespace

std::vector<StateDescriptor::NamedState> StateDescriptor::GetStates() const {
    if (!StateMachine)
        return {};
    std::vector<NamedState> states;
    // Inactive objects are searched too, so a switched-off state can still be chosen.
    for (auto* state : StateMachine->Owner().FindAllInChildren<Ondrel::Core::StateManagment::State>(Include::Inactive))
        states.emplace_back(state->Name(), state);
    return states;
}

void SetState::OnEnterState() {
    ChangeStates(stateDescriptors);
}

void SetStateComponent::SetState() const {
    ChangeStates(stateDescriptors);
}

} // namespace Vastrum::Infrastructure
