#pragma once

#include "core/Prelude.h"
#include "engine/Localization/Locale.h"

namespace Vastrum::Zephrane::App::Localization {

namespace DeviceLanguageLocaleSelector {

/// For `Engine::Localization::startupSelector`: the player's stored choice, or else what suits the device. It is always
/// an enabled locale, and English when no other will do.
Locale GetStartupLocale(const LocalesProvider& localeProvider);

/// What suits the device's language and the build's store. The game may not have that locale.
LocaleIdentifier GetSystemLanguage(const LocalesProvider& localeProvider);

} // namespace DeviceLanguageLocaleSelector

namespace SystemLanguageExtensions {

/// The languages without a table of their own whose speakers are offered Russian, or Spanish.
bool IsRussianFamilyLanguage(SystemLanguage language);
bool IsSpanishFamilyLanguage(SystemLanguage language);

inline std::string LocaleCode(SystemLanguage language) {
    return LocaleIdentifier::Of(language).code;
}

} // namespace SystemLanguageExtensions
} // namespace Vastrum::Zephrane::App::Localization
