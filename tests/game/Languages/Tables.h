#pragma once

#include <array>
#include <map>
#include <string>

namespace Testing {

inline constexpr std::array LocaleCodes{"ar", "cs", "da", "de", "en", "en-GB", "es",      "fr",     "he",
                                        "hu", "id", "it", "ja", "ko", "nl",    "no",      "pl",     "pt",
                                        "ro", "ru", "sv", "th", "tr", "vi",    "zh-Hans", "zh-Hant"};

using Table = std::map<std::string, std::string>;

/// As it stands in its file.
Table ReadTable(const std::string& code);

/// All of English but the texts of the development tools.
const Table& TextsToTranslate();

} // namespace Testing
