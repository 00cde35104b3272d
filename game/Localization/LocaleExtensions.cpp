/*
 * Narrows a provider's locales to a fixed set and builds the labels that present them. A label
 * joins the culture's native name, in title case, with a short code in brackets, while the two
 * English locales have fixed texts. Codes are lower-cased before they are compared, and the set is
 * the one piece of state, built once and shared.
 */
#include "game/Localization/LocaleExtensions.h"

#include "core/Localization/LocaleIdentifiers.h"
#include "engine/Base/Strings.h"
#include "engine/Unicode/Unicode.h"

#include <algorithm>

namespace Vastrum::App::UI::LocaleExtensions {

using namespace Ondrel::Core::Localization::LocaleIdentifiers;

const std::set<LocaleIdentifier>& RuntimeEnabledLocalesSet() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A locale missing here, such as either Chinese one, is filtered out even if the
    // provider has it.
    static const std::set enabled{BritishEnglish, English,   Russian, French,     German,     Spanish,
                                  Japanese,       Korean,    Dutch,   Portuguese, Italian,    Hungarian,
                                  Turkish,        Norwegian, Polish,  Swedish,    Indonesian, Vietnamese,
                                  Romanian,       Danish,    Czech,   Thai};
    return enabled;
}

std::vector<Locale> RuntimeEnabledLocales(const LocalesProvider& provider) {
    // A copy, so the provider's list keeps its entries.
    std::vector<Locale> locales = provider.locales;
    std::erase_if(locales,
                  [](const Locale& locale) { return !RuntimeEnabledLocalesSet().contains(locale.identifier); });
    return locales;
}

std::string GetDisplayName(const Locale& locale) {
    // Both English locales have the two-letter code "en", so the general label could not tell them
    // apart by code.
    if (locale.identifier == BritishEnglish)
        return "English (en-GB)";
    if (locale.identifier == English)
        return "English (en-US)";

    // Labels join and order right-to-left letters themselves, so those names stay in reading order too.
    return locale.Culture().ToTitleCase(NativeName(locale)) + " (" + LocalizedIsoLanaguageCode(locale) + ")";
}

Engine::UI::OptionData ToDropDownOption(const Locale& locale) {
    return {GetDisplayName(locale)};
}

std::string NativeName(const Locale& locale) {
    return locale.Culture().NativeName();
}

std::string LocalizedIsoLanaguageCode(const Locale& locale) {
    const std::string code = LowerCaseCode(locale);
    // The two Chinese locales share the code "zh", so the script's name takes its place.
    if (code == "zh-hans")
        return "简体";
    if (code == "zh-hant")
        return "繁體";
    return locale.Culture().TwoLetterIsoLanguageName();
}

std::string ReverseString(std::string_view text) {
    std::string reversed;
    while (!text.empty()) {
        // Finds where the last character starts, so that one of several bytes is moved whole.
        // "abc" gives up "c", then "b", then "a", and becomes "cba"; an empty text stays empty.
        const std::size_t last = Unicode::StepBack(text, text.size());
        reversed += text.substr(last);
        text = text.substr(0, last);
    }
    return reversed;
}

bool IsChinaFamilyLanguage(const Locale& locale) {
    return locale.identifier == ChineseTraditional || locale.identifier == ChineseSimplified;
}

std::string LowerCaseCode(const Locale& locale) {
    return Strings::ToLower(locale.Code());
}

} // namespace Vastrum::App::UI::LocaleExtensions
