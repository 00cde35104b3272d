#pragma once

#include "engine/Base/Signal.h"
#include "engine/Localization/StringTables.h"

#include <functional>
#include <optional>

namespace Engine {

/// The languages of the game, and which of them it speaks.
class Localization {
public:
    static Localization& Current();

    /// With the tables in `assets/strings`.
    Localization();

    /// Starts afresh, with the tables in that folder and no locale selected.
    void UseTables(const std::filesystem::path& folder);

    /// Asked once, when the selected locale is first needed. Without it the device's locale is taken, or English.
    std::function<Locale(const LocalesProvider&)> startupSelector;

    const LocalesProvider& AvailableLocales() const { return available; }

    const Locale& SelectedLocale();

    /// Takes an available locale. Selecting the selected one again tells nobody.
    void SetSelectedLocale(const Locale& locale);

    const Signal<Locale>& SelectedLocaleChanged() const { return selectedLocaleChanged; }

    /// The text in the selected locale, with its placeholders still in it.
    const std::string& GetString(const std::string& key);

private:
    Locale Available(const LocaleIdentifier& identifier) const;
    Locale StartupLocale() const;

    StringTables tables;
    LocalesProvider available;
    std::optional<Locale> selected;
    Signal<Locale> selectedLocaleChanged;
};

} // namespace Engine
