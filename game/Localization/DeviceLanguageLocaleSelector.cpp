/*
 * Chooses the locale the game starts in. A stored choice comes first, and without one the locale
 * is worked out from the store of the build, then the device's language tag, then its system
 * language. Whatever comes out must be known to the provider and enabled at runtime, or English is
 * used. Each start logs the outcome, and the device's language and locale too when they were
 * consulted.
 */
#include "game/Localization/DeviceLanguageLocaleSelector.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "core/Hosting/GameHost.h"
#include "core/Localization/LocaleIdentifiers.h"
#include "engine/Base/Log.h"
#include "engine/Base/Strings.h"
#include "engine/Device/Device.h"
#include "game/App/State/StoredValue.h"
#include "game/Localization/GameLocalizationState.h"
#include "game/Localization/LocaleExtensions.h"

namespace Vastrum::Zephrane::App::Localization {

namespace Identifiers = Ondrel::Core::Localization::LocaleIdentifiers;

namespace {

std::optional<LocaleIdentifier> StoredChoice() {
    using namespace Ondrel;
    const std::string code = ReadOrDefault(std::string(), [] {
        return Player::StoredSettingsUtility::ReadEncryptedText(
            MirrowfenGame::GameLocalizationState::SelectedLocaleKeyName, "");
    });
    // A blank code counts as no choice, so the device decides.
    return Strings::IsBlank(code) ? std::nullopt : std::optional(LocaleIdentifier{code});
}

// Maps a language to a related one: Ukrainian becomes Russian, Catalan becomes Spanish, and
// Chinese without a script becomes Simplified. Others pass through unchanged.
SystemLanguage NearestLanguageTo(SystemLanguage language) {
    if (SystemLanguageExtensions::IsRussianFamilyLanguage(language))
        return SystemLanguage::Russian;
    if (SystemLanguageExtensions::IsSpanishFamilyLanguage(language))
        return SystemLanguage::Spanish;
    return language == SystemLanguage::Chinese ? SystemLanguage::ChineseSimplified : language;
}

// Compares whole identifiers, so a tag that equals none of the three is left to the system
// language.
bool SpellsTheBritishWay(const LocaleIdentifier& identifier) {
    using namespace Identifiers;
    return identifier == BritishEnglish || identifier == AustralianEnglish || identifier == IrelandEnglish;
}

} // namespace

Locale DeviceLanguageLocaleSelector::GetStartupLocale(const LocalesProvider& localeProvider) {
    Log::Info("[StartupLocaleSelector]: GetStartupLocale called");
    const std::optional<LocaleIdentifier> stored = StoredChoice();
    // The device is consulted only if nothing is stored. A stored choice gets past the store rules
    // as well, but not past the check below.
    std::optional<Locale> locale = localeProvider.GetLocale(stored ? *stored : GetSystemLanguage(localeProvider));
    // The test for a missing locale must come first, since the second one reads its identifier.
    if (!locale || !Vastrum::App::UI::LocaleExtensions::RuntimeEnabledLocalesSet().contains(locale->identifier))
        locale = Locale{Identifiers::English};
    Log::Info("[StartupLocaleSelector]: selected locale: {}", locale->ToString());
    return *locale;
}

LocaleIdentifier DeviceLanguageLocaleSelector::GetSystemLanguage(const LocalesProvider& localeProvider) {
    using Ondrel::Core::Store;
    const Device& device = Device::Current();
    const SystemLanguage language = device.Language();
    const std::optional<Locale> deviceLocale = localeProvider.DeviceLocale();
    Log::Info("[GetSystemLanguage] System language is {}, System locale: {}", EnumName(language),
              deviceLocale ? deviceLocale->ToString() : "");

    const Store store = Ondrel::Core::GameHost::Instance().GetBuildInfo().store;
    // The store outranks the device here: a device set to English still gets Simplified Chinese,
    // and only Traditional Chinese is kept.
    if (store == Store::AppStoreChina)
        return LocaleIdentifier::Of(language == SystemLanguage::ChineseTraditional ? language
                                                                                   : SystemLanguage::ChineseSimplified);
    // In this store the device's language plays no part.
    if (store == Store::AppStoreArabic)
        return LocaleIdentifier::Of(SystemLanguage::Arabic);

    // Australia and Ireland have no tables, so it is the device's own tag that tells them from America.
    if (SpellsTheBritishWay({device.languageTag}))
        return Identifiers::BritishEnglish;
    return LocaleIdentifier::Of(NearestLanguageTo(language));
}

// Russian itself is not listed and needs no entry, as NearestLanguageTo returns it unchanged.
bool SystemLanguageExtensions::IsRussianFamilyLanguage(SystemLanguage language) {
    using enum SystemLanguage;
    return language == Belarusian || language == Latvian || language == Ukrainian;
}

// Spanish is likewise absent, because it already maps to itself.
bool SystemLanguageExtensions::IsSpanishFamilyLanguage(SystemLanguage language) {
    return language == SystemLanguage::Catalan;
}

} // namespace Vastrum::Zephrane::App::Localization
