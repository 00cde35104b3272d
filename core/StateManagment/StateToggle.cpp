/*
 * Calls Set on the state for each true value the toggle's subscription delivers; false values do
 * nothing.
 */
#include "core/StateManagment/StateToggle.h"

namespace Ondrel::Core::StateManagment {

Task<> StateToggle::OnActivate() {
    Subscriptions().Add(toggle->Value().Subscribe([this](bool isOn) {
        if (isOn)
            state->Set();
    }));
    return Task<>::Completed();
}

} // namespace Ondrel::Core::StateManagment
