/*
 * Binds toggles to stored switches through a pair of functions, one to read and one to write; each
 * derived toggle only supplies its pair.
 */
#include "game/App/DevSettings/Menu/SwitchToggles.h"

#include "engine/UI/Controls/Toggle.h"
#include "game/App/DevSettings/DevelopmentSettings.h"

namespace Vastrum::DevMenu {

namespace DevelopmentSettings = Ondrel::DevelopmentSettings;

Task<> StoredSwitchToggle::OnActivate() {
    auto& toggle = Owner().Get<UI::Toggle>();
    // Set before subscribing. The other way round, merely showing the stored value could count as
    // a change and be written back.
    toggle.SetIsOn(read());
    Subscriptions().Add(toggle.Value().Subscribe(write));
    return Task<>::Completed();
}

EnableOneGrumkinPerLevelToggle::EnableOneGrumkinPerLevelToggle()
    : StoredSwitchToggle(DevelopmentSettings::OneGrumkinPerLevelEnabled,
                         DevelopmentSettings::SetOneGrumkinPerLevelEnabled) {}

EnableGrumkinSelectionToggle::EnableGrumkinSelectionToggle()
    : StoredSwitchToggle(DevelopmentSettings::IsLevelGrumkinSelectionEnabled,
                         DevelopmentSettings::SetLevelGrumkinSelectionEnabled) {}

} // namespace Vastrum::DevMenu
