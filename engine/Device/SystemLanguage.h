#pragma once

#include <string>
#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

/// The language's code, which is empty for `Unknown`.
std::string_view CodeOf(SystemLanguage language);

/// The language of a tag such as "pt-BR" or "zh-TW".
SystemLanguage LanguageOf(std::string_view languageTag);

/// The tag of the language that the user's environment asks for; English when it asks for none.
std::string EnvironmentLanguageTag();

} // namespace Engine
