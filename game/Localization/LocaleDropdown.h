#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Localization/Locale.h"
#include "engine/UI/Controls/Dropdown.h"

namespace Vastrum::App::UI {

/// Offers the enabled locales by their own names, and selects the one that is chosen.
class LocaleDropdown final : public Ondrel::Core::ReactiveBaseComponent {
public:
    Ref<Engine::UI::Dropdown> dropdown;

    void LocaleSelected(int index) const;

private:
    Task<> OnActivate() override;

    /// In the order of the options.
    std::vector<Locale> availableLocales;
};

} // namespace Vastrum::App::UI
