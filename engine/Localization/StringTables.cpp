/*
 * Reads tables of texts from a folder of JSON files and finds a text by locale code and key. Get
 * loads a table on first use through TableOf; when the key is missing, FallBack calls Get again
 * with a more general code.
 */
#include "engine/Localization/StringTables.h"

#include "engine/Base/JsonNode.h"
#include "engine/Base/Log.h"

#include <algorithm>

namespace Engine {

LocalesProvider StringTables::ListLocales() const {
    LocalesProvider provider;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json")
            provider.locales.push_back({{entry.path().stem()}});
    // Directories are listed in no particular order.
    std::ranges::sort(provider.locales);
    return provider;
}

const std::string& StringTables::Get(const std::string& code, const std::string& key) {
    Table& table = TableOf(code);
    if (const auto entry = table.find(key); entry != table.end())
        return entry->second;
    // Storing the result under the requested code makes the next look-up a plain hit, with no
    // second log entry. The reference to the table survives the loading of others meanwhile,
    // because a std::map does not move its elements.
    return table[key] = FallBack(code, key);
}

StringTables::Table& StringTables::TableOf(const std::string& code) {
    if (const auto loaded = tables.find(code); loaded != tables.end())
        return loaded->second;
    // Filled aside and stored only when complete, so that an exception while reading leaves no
    // partial table to be found later.
    Table table;
    for (const auto& [key, text] : JsonNode::Load(FileOf(code)).Members())
        table.emplace(key, text.Text());
    return tables[code] = std::move(table);
}

std::string StringTables::FallBack(const std::string& code, const std::string& key) {
    // "en-GB" gives "en". A code without a hyphen gives itself, and so skips the next step.
    const std::string language = code.substr(0, code.find('-'));
    if (language != code && std::filesystem::exists(FileOf(language)))
        return Get(language, key);
    const std::string english(CodeOf(SystemLanguage::English));
    const bool isLastResort = code == english;
    Log::Write({isLastResort ? LogType::Error : LogType::Warning,
                fmt::format("[Localization]: \"{}\" has no text for \"{}\".", code, key)});
    // English ends the recursion by returning the key.
    return isLastResort ? key : Get(english, key);
}

std::filesystem::path StringTables::FileOf(const std::string& code) const {
    return folder / (code + ".json");
}

} // namespace Engine
