/*
 * Supplies the values and the test names for suites that run once per locale.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

namespace Testing {

/// The parameter is a locale's code.
using LocaleTest = testing::TestWithParam<std::string>;

inline auto EveryLocale() {
    return testing::Values("ar", "cs", "da", "de", "en", "en-GB", "es", "fr", "he", "hu", "id", "it", "ja", "ko", "nl",
                           "no", "pl", "pt", "ro", "ru", "sv", "th", "tr", "vi", "zh-Hans", "zh-Hant");
}

// GoogleTest allows no hyphens in test names, so zh-Hans becomes zh_Hans.
inline std::string LocaleCaseName(const testing::TestParamInfo<std::string>& locale) {
    std::string name = locale.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

} // namespace Testing
