/*
 * Drives a state machine from weighted clips, and on stopping returns it to its first state if the
 * track asks for that.
 */
#include "Infrastructure/Runtime/Timeline/SetState/SetStateTrack.h"

namespace Vastrum::Timeline {

void SetStateMixer::Mix(StateMachine& machine) {
    currentState = machine.CurrentState();
    // Taken before any clip's state is applied. A machine with no current state falls back to its
    // configured one.
    if (!std::exchange(firstFrameHappened, true))
        initialState = currentState ? currentState : machine.initialState;
    for (const Input& input : Inputs())
        if (input.weight > 0 && input.settings.State)
            currentState = input.settings.State;
    if (currentState)
        machine.ChangeState(*currentState);
}

void SetStateMixer::OnGraphStop() {
    if (GetTarget() && initialState && postPlaybackState == PostPlaybackState::Revert)
        GetTarget()->ChangeState(*initialState);
}

} // namespace Vastrum::Timeline
