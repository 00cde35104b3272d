/*
 * Ties interface controls to shared variables on activation: a toggle and a flag in both
 * directions, a button as a one-way write of `valueToSet`.
 */
#include "Infrastructure/Runtime/App/Variables/Bindings/ControlBindings.h"

namespace Vastrum::Infrastructure::App::Variables::Bindings {

Task<> BindToggleToVariable::OnActivate() {
    // This subscription comes first because it delivers the flag at once, so the toggle already
    // agrees before its own value is written back.
    Subscriptions().Add(Required(volumeStateVariable).Subscribe([this](bool isOn) { toggle->SetIsOn(isOn); }));
    Subscriptions().Add(toggle->Value().Subscribe([this](bool isOn) { Required(volumeStateVariable).SetValue(isOn); }));
    return Task<>::Completed();
}

void SetLocalBoolVariableOnButtonClick::OnValidate() {
    if (!button)
        button = Owner().Find<UI::Button>();
}

Task<> SetLocalBoolVariableOnButtonClick::OnActivate() {
    Subscriptions().Add(button->OnClick([this] { variable->SetValue(valueToSet); }));
    return Task<>::Completed();
}

} // namespace Vastrum::Infrastructure::App::Variables::Bindings
