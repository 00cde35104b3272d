#include "engine/Base/TextMap.h"

#include "engine/Base/Errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

TextMap::TextMap(std::initializer_list<value_type> entries) {
    for (const auto& [name, value] : entries)
        Add(name, value);
}

void TextMap::Set(std::string name, std::string value) {
    if (const auto entry = std::ranges::find(entries, name, &value_type::first); entry != entries.end())
        entry->second = std::move(value);
    else
        entries.emplace_back(std::move(name), std::move(value));
}

void TextMap::Add(std::string name, std::string value) {
    if (Contains(name))
        throw ArgumentError(fmt::format("An item with the key '{}' has already been added.", name));
    entries.emplace_back(std::move(name), std::move(value));
}

bool TextMap::Contains(std::string_view name) const {
    return std::ranges::find(entries, name, &value_type::first) != end();
}

const std::string& TextMap::At(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &value_type::first);
    if (entry == end())
        throw KeyNotFoundError(fmt::format("There is no entry named '{}'.", name));
    return entry->second;
}

} // namespace Engine
