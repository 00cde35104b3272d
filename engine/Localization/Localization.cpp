/*
 * Keeps the selected locale and looks texts up in its table. The choice is lazy: the first call
 * that needs a locale settles on a startup one, while SetSelectedLocale replaces it and emits the
 * signal. Both go through Available, so a locale without a table is refused, and both pass the
 * code on to Writing.
 */
#include "engine/Localization/Localization.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Files.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Localization/Writing.h"

#include <fmt/core.h>

namespace Engine {

Localization& Localization::Current() {
    return ProcessWide<Localization>();
}

Localization::Localization() : tables(Files::Shipped("assets/strings")), available(tables.ListLocales()) {}

void Localization::UseTables(const std::filesystem::path& folder) {
    tables = StringTables(folder);
    available = tables.ListLocales();
    selected.reset();
}

const Locale& Localization::SelectedLocale() {
    if (!selected) {
        selected = Available(StartupLocale().identifier);
        Writing::SetLanguage(selected->Code());
    }
    return *selected;
}

void Localization::SetSelectedLocale(const Locale& locale) {
    // Checked before anything changes: an unknown code throws and leaves the old selection in
    // place. The provider's own entry is taken, so "EN-gb" selects "en-GB".
    const Locale chosen = Available(locale.identifier);
    Writing::SetLanguage(chosen.Code());
    // An empty selection differs from any locale, so a first explicit choice is announced too.
    if (std::exchange(selected, chosen) != chosen)
        selectedLocaleChanged.Emit(chosen);
}

const std::string& Localization::GetString(const std::string& key) {
    return tables.Get(SelectedLocale().Code(), key);
}

Locale Localization::Available(const LocaleIdentifier& identifier) const {
    if (auto locale = available.GetLocale(identifier))
        return *std::move(locale);
    throw ArgumentError(fmt::format("There is no string table for \"{}\".", identifier.code), "locale");
}

Locale Localization::StartupLocale() const {
    if (startupSelector)
        return startupSelector(available);
    return available.DeviceLocale().value_or(Locale{LocaleIdentifier::Of(SystemLanguage::English)});
}

} // namespace Engine
