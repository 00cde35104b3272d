#pragma once

#include "Infrastructure/Runtime/App/Variables/Local/LocalVariable.h"
#include "Infrastructure/Runtime/Timeline/TimelineClipMixer.h"

namespace Vastrum::Timeline::Variables {

struct LocalBoolVariableSettings {
    bool value = false;
};

/// Of the clips that have any weight, the last one sets the flag. Between clips it stays as it is.
class LocalBoolVariableMixer final
    : public TimelineClipMixer<Infrastructure::Variables::LocalBoolVariable, LocalBoolVariableSettings> {
    void Mix(Infrastructure::Variables::LocalBoolVariable& variable) override {
        bool value = variable.Value();
        for (const Input& input : Inputs())
            if (input.weight > 0)
                value = input.settings.value;
        variable.SetValue(value);
    }

    void OnGraphStop() override {
        if (GetTarget() && !Application::Current().isPlaying)
            GetTarget()->Reset();
    }
};

using LocalBoolVariableClip = TimelineClip<LocalBoolVariableSettings>;
using LocalBoolVariableTrack = TimelineTrack<LocalBoolVariableClip, LocalBoolVariableMixer>;

} // namespace Vastrum::Timeline::Variables
