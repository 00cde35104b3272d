#include "Infrastructure/Runtime/Timeline/SetState/SetStateTrack.h"

namespace Vastrum::Timeline {

void SetStateMixer::Mix(StateMachine& machine) {
    Ref<State> candidate = machine.CurrentState();
    if (!std::exchange(firstFrameHappened, true))
        initialState = candidate ? candidate : machine.initialState;
    for (const Input& input : Inputs())
        if (input.weight > 0 && input.settings.State)
            candidate = input.settings.State;
    if (candidate)
        machine.ChangeState(*candidate);
}

void SetStateMixer::OnGraphStop() {
    if (Target() && initialState && postPlaybackState == PostPlaybackState::Revert)
        Target()->ChangeState(*initialState);
}

} // namespace Vastrum::Timeline
