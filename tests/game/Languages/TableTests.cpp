#include "engine/Base/Files.h"
#include "engine/Base/JsonNode.h"
#include "engine/Localization/Writing.h"
#include "engine/Text/TextLayout.h"
#include "tests/game/Languages/EveryLocale.h"

#include <map>
#include <set>

namespace Testing {
namespace {

using namespace Engine;
using Table = std::map<std::string, std::string>;

Table ReadTable(const std::string& code) {
    Table table;
    const JsonNode file = JsonNode::Load(Files::Shipped("assets/strings/" + code + ".json"));
    for (const auto& [key, text] : file.Members())
        table.emplace(key, text.Text());
    return table;
}

/// All of English but the texts of the development tools.
Table TextsToTranslate() {
    Table english = ReadTable("en");
    std::erase_if(english, [](const auto& entry) { return entry.first.starts_with("dev."); });
    return english;
}

std::multiset<std::string> PlaceholdersIn(const std::string& text) {
    std::multiset<std::string> placeholders;
    for (auto start = text.find('{'); start != std::string::npos; start = text.find('{', start + 1))
        placeholders.insert(text.substr(start, text.find('}', start) - start));
    return placeholders;
}

using EveryTable = LocaleTest;

TEST_P(EveryTable, HasTheKeysAndPlaceholdersOfEnglish) {
    const Table english = TextsToTranslate();
    Table table = GetParam() == "en" ? english : ReadTable(GetParam());
    if (GetParam() == "en-GB")
        table.insert(english.begin(), english.end());

    for (const auto& [key, original] : english) {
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

INSTANTIATE_TEST_SUITE_P(Languages, EveryTable, EveryLocale(), LocaleCaseName);

} // namespace
} // namespace Testing
