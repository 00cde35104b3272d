#pragma once

#include "core/Prelude.h"
#include "engine/Localization/Locale.h"
#include "engine/UI/Controls/Dropdown.h"

#include <set>

namespace Vastrum::App::UI::LocaleExtensions {

/// The locales that the game starts in and offers. Others may have tables without being among them.
const std::set<LocaleIdentifier>& RuntimeEnabledLocalesSet();

/// Those of the provider's locales, in its order.
std::vector<Locale> RuntimeEnabledLocales(const LocalesProvider& provider);

/// In the locale's own language, such as "Deutsch (de)".
std::string GetDisplayName(const Locale& locale);
Engine::UI::OptionData ToDropDownOption(const Locale& locale);

std::string NativeName(const Locale& locale);

/// Two letters, or the name of the script for the two Chinese locales.
std::string LocalizedIsoLanaguageCode(const Locale& locale);

/// Character by character.
std::string ReverseString(std::string_view text);

bool IsChinaFamilyLanguage(const Locale& locale);

/// For comparing codes in whatever case they are written.
std::string LowerCaseCode(const Locale& locale);

} // namespace Vastrum::App::UI::LocaleExtensions
