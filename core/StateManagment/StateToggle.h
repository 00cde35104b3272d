#pragma once

#include "core/Components/BaseComponent.h"
#include "core/StateManagment/StateMachine.h"
#include "engine/UI/Controls/Toggle.h"

namespace Ondrel::Core::StateManagment {

/// Makes a state current whenever a toggle is found on, from its activation onwards.
class StateToggle : public ReactiveBaseComponent {
public:
    Ref<UI::Toggle> toggle;
    Ref<State> state;

private:
    Task<> OnActivate() override;
};

} // namespace Ondrel::Core::StateManagment
