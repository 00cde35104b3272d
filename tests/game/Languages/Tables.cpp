/*
 * Loads a locale's strings from the shipped JSON files, and keeps the English ones that need
 * translating.
 */
#include "tests/game/Languages/Tables.h"

#include "engine/Base/Files.h"
#include "engine/Base/JsonNode.h"

namespace Testing {

Table ReadTable(const std::string& code) {
    Table table;
    const auto file = Engine::JsonNode::Load(Engine::Files::Shipped("assets/strings/" + code + ".json"));
    for (const auto& [key, text] : file.Members())
        table.emplace(key, text.Text());
    return table;
}

const Table& TextsToTranslate() {
    // Built on the first call and shared from then on.
    static const Table texts = [] {
        Table english = ReadTable("en");
        std::erase_if(english, [](const auto& entry) { return entry.first.starts_with("dev."); });
        return english;
    }();
    return texts;
}

} // namespace Testing
