#pragma once

#include "Infrastructure/Runtime/App/Variables/Global/GlobalVariable.h"
#include "Infrastructure/Runtime/App/Variables/Local/LocalVariable.h"
#include "core/Components/BaseComponent.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/Toggle.h"

namespace Vastrum::Infrastructure::App::Variables::Bindings {

/// Keeps a toggle and a flag alike while it is active. If they disagree on activation, the flag wins.
class BindToggleToVariable : public Ondrel::Core::ReactiveBaseComponent {
public:
    Ref<UI::Toggle> toggle;
    std::shared_ptr<Infrastructure::Variables::GlobalBoolVariable> volumeStateVariable;

private:
    Task<> OnActivate() override;
};

class SetLocalBoolVariableOnButtonClick : public Ondrel::Core::ReactiveBaseComponent {
public:
    /// An editor fills it with the button on the same object.
    Ref<UI::Button> button;
    Ref<Infrastructure::Variables::LocalBoolVariable> variable;
    bool valueToSet = false;

private:
    void OnValidate() override;
    Task<> OnActivate() override;
};

} // namespace Vastrum::Infrastructure::App::Variables::Bindings
