/*
 * Switches a toggle and its checkmark, first turning off the others of its group, inactive ones
 * included, so that they are off before its own value turns on.
 */
#include "engine/UI/Controls/Toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool isOn) {
    if (isOn && group)
        for (Toggle* other : group->Owner().FindAllInChildren<Toggle>(Include::Inactive))
            if (other != this && other->group == group)
                other->SetIsOn(false);
    if (checkmark)
        checkmark->SetActive(isOn);
    value.SetValue(isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (checkmark)
        checkmark->SetActive(IsOn());
}

} // namespace Engine::UI
