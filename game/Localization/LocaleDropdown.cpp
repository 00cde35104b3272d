/*
 * Fills a dropdown with the enabled locales and turns a chosen option back into a locale by its
 * index. The sorted list is kept because options and locales must share one order. A choice is
 * reported to analytics first, then handed to the game's localization state, which stores it and
 * passes it to the engine.
 */
#include "game/Localization/LocaleDropdown.h"

#include "engine/Localization/Localization.h"
#include "game/App/Analytics/GameAnalytics.h"
#include "game/App/State/Game.h"
#include "game/Localization/GameLocalizationState.h"
#include "game/Localization/LocaleExtensions.h"

#include <algorithm>

namespace Vastrum::App::UI {

namespace {

/// In the order of the reader's dictionaries.
std::vector<Locale> SortedByDisplayName(std::vector<Locale> locales, const Culture& reader) {
    const auto comesFirst = [&](const std::string& left, const std::string& right) {
        return reader.Compare(left, right) < 0;
    };
    // Compares whole labels, such as "Deutsch (de)", by the rules of the selected locale's
    // culture.
    std::ranges::sort(locales, comesFirst, LocaleExtensions::GetDisplayName);
    return locales;
}

} // namespace

void LocaleDropdown::LocaleSelected(int index) const {
    // `at` throws for an index outside the list.
    const Locale& locale = availableLocales.at(index);
    Zephrane::App::SettingsAnalytics::LanguageChanged(Ondrel::Core::Analytics::AnalyticsGameHostExtensions::Analytics(),
                                                      locale.Culture().EnglishName());
    Ondrel::MirrowfenGame::Game::Instance().Localization().SetSelectedLocale(locale);
}

Task<> LocaleDropdown::OnActivate() {
    auto& localization = Engine::Localization::Current();
    const Locale selected = localization.SelectedLocale();
    availableLocales = SortedByDisplayName(LocaleExtensions::RuntimeEnabledLocales(localization.AvailableLocales()),
                                           selected.Culture());

    std::vector<Engine::UI::OptionData> options;
    std::ranges::transform(availableLocales, std::back_inserter(options), LocaleExtensions::ToDropDownOption);
    dropdown->SetOptions(std::move(options));

    const auto found = std::ranges::find(availableLocales, selected);
    // A selected locale that is not enabled shows the first option, though the locale itself stays
    // selected.
    dropdown->SetValue(found == availableLocales.end() ? 0 : static_cast<int>(found - availableLocales.begin()));
    // Subscribed after `SetValue`, so that showing the current locale is not reported and stored
    // as a choice.
    Subscriptions().Add(dropdown->ValueChanged().Subscribe([this](int index) { LocaleSelected(index); }));
    co_return;
}

} // namespace Vastrum::App::UI
