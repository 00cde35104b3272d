/*
 * Compares each locale's table of strings with English and checks that the fonts have all its
 * characters.
 */
#include "engine/Base/Strings.h"
#include "engine/Localization/Writing.h"
#include "engine/Text/TextLayout.h"
#include "tests/game/Languages/Tables.h"

#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

using namespace Engine;

std::multiset<std::string> PlaceholdersIn(const std::string& text) {
    std::multiset<std::string> placeholders;
    // The closing brace is left out: "{0} of {1}" gives "{0" and "{1". Being a multiset, the
    // result ignores order but counts repeats.
    for (auto start = text.find('{'); start != std::string::npos; start = text.find('{', start + 1))
        placeholders.insert(text.substr(start, text.find('}', start) - start));
    return placeholders;
}

using EveryTable = testing::TestWithParam<const char*>;

TEST_P(EveryTable, HasTheKeysAndPlaceholdersOfEnglish) {
    const Table& english = TextsToTranslate();
    const std::string code = GetParam();
    // The file of English also has the developers' keys, which would be left over at the end.
    Table table = code == "en" ? english : ReadTable(code);
    // Insert keeps existing entries, so English only fills the gaps.
    if (code == "en-GB")
        table.insert(english.begin(), english.end());

    for (const auto& [key, original] : english) {
        // Extracting takes the key out, so what remains afterwards is unknown to English.
        const auto translation = table.extract(key);
        if (!translation || translation.mapped().empty())
            ADD_FAILURE() << "There is no text for " << key;
        else
            EXPECT_EQ(PlaceholdersIn(translation.mapped()), PlaceholdersIn(original)) << key;
    }
    EXPECT_THAT(table, testing::IsEmpty()) << "English has no such keys.";
}

TEST_P(EveryTable, CanBeDrawnWithTheGamesFaces) {
    Writing::SetLanguage(GetParam());
    for (const auto& [key, text] : ReadTable(GetParam()))
        EXPECT_EQ(TextLayout(text, {}, {}).MissingCharacters(), "") << key;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryTable, testing::ValuesIn(LocaleCodes),
                         [](const auto& locale) { return Strings::ReplaceAll(locale.param, "-", "_"); });

} // namespace
} // namespace Testing
