/*
 * Translates between language tags, codes and the enumeration, and derives the user's tag from the
 * environment. A code's position in the table is its enumerator's value, so both must change
 * together.
 */
#include "engine/Device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Engine {
namespace {

/// In the order of the enumeration.
constexpr auto LanguageCodes = std::to_array<std::string_view>(
    {"af", "ar", "eu", "be", "bg", "ca", "zh-CN", "cs", "da", "nl", "en",      "et",      "fo", "fi", "fr",
     "de", "el", "he", "hu", "is", "id", "it",    "ja", "ko", "lv", "lt",      "no",      "pl", "pt", "ro",
     "ru", "hr", "sk", "sl", "es", "sv", "th",    "tr", "uk", "vi", "zh-hans", "zh-hant", "hi", ""});
// This catches a missing or surplus code, but not two in the wrong order.
static_assert(LanguageCodes.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

SystemLanguage ChineseOf(std::string_view tag) {
    if (tag == "zh")
        return SystemLanguage::Chinese;
    // Script or region decides: "zh-Hant-HK" and "zh-TW" are traditional, while "zh-SG" falls to
    // simplified.
    const bool isTraditional = tag.starts_with("zh-Hant") || tag == "zh-TW" || tag == "zh-HK" || tag == "zh-MO";
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

std::string_view FirstOfEnvironment(std::initializer_list<const char*> names) {
    // A variable that is set but empty is passed over. The view points into the environment, so it
    // must be copied before that changes.
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

} // namespace

std::string_view CodeOf(SystemLanguage language) {
    return LanguageCodes.at(static_cast<std::size_t>(language));
}

SystemLanguage LanguageOf(std::string_view languageTag) {
    const std::string_view code = languageTag.substr(0, languageTag.find('-'));
    if (code == "zh")
        return ChineseOf(languageTag);
    // The table holds only "no", so both written forms of Norwegian are matched here.
    if (code == "nb" || code == "nn")
        return SystemLanguage::Norwegian;
    if (code == "sr" || code == "bs")
        return SystemLanguage::SerboCroatian;
    // An empty tag matches the table's last entry, which is `Unknown` as well.
    const auto found = std::ranges::find(LanguageCodes, code);
    return found == LanguageCodes.end() ? SystemLanguage::Unknown
                                        : static_cast<SystemLanguage>(found - LanguageCodes.begin());
}

std::string EnvironmentLanguageTag() {
    // The values look like "pt_BR.UTF-8", "ca_ES@valencia" or, in LANGUAGE, "pt_BR:pt:en".
    const std::string_view value = FirstOfEnvironment({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
    // Cutting at the first mark turns "pt_BR.UTF-8" into "pt_BR", and keeps only the first choice
    // of a LANGUAGE list. "C.UTF-8" becomes "C", which the last line turns into English.
    std::string tag(value.substr(0, value.find_first_of(".@:")));
    std::ranges::replace(tag, '_', '-');
    return tag.empty() || tag == "C" || tag == "POSIX" ? "en" : tag;
}

} // namespace Engine
