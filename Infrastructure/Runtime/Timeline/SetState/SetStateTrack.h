#pragma once

#include "Infrastructure/Runtime/Timeline/PostPlaybackState.h"
#include "Infrastructure/Runtime/Timeline/TimelineClipMixer.h"
#include "core/StateManagment/StateMachine.h"

namespace Vastrum::Timeline {

struct SetStateSettings {
    Ref<Ondrel::Core::StateManagment::State> State;
};

struct SetStateClip : TimelineClip<SetStateSettings> {
    SetStateSettings CreateInput() const { return {State}; }

    Ref<Ondrel::Core::StateManagment::State> State;
};

/// Of the clips that have any weight, the last one's state is made current. Between clips the machine stays as it is.
class SetStateMixer final : public TimelineClipMixer<Ondrel::Core::StateManagment::StateMachine, SetStateSettings> {
public:
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

private:
    using State = Ondrel::Core::StateManagment::State;
    using StateMachine = Ondrel::Core::StateManagment::StateMachine;

    void Mix(StateMachine& machine) override;
    void OnGraphStop() override;

    Ref<State> initialState;
    Ref<State> currentState;
    bool firstFrameHappened = false;
};

using SetStateTrack = RevertibleTrack<SetStateClip, SetStateMixer>;

} // namespace Vastrum::Timeline
