#pragma once

#include <string>
#include <utility>

namespace Ondrel::Core::DictionaryExtensions {

/// Pairs of texts on one line, in their own order: "a: 1, b: 2".
std::string DumpToString(const auto& properties) {
    std::string text;
    for (const auto& [key, value] : properties)
        text.append(text.empty() ? "" : ", ").append(key).append(": ").append(value);
    return text;
}

/// The entry for the key, made by `valueCreator(key)` when there is none yet.
template <class Map>
auto& GetOrCreateCached(Map& source, const typename Map::key_type& key, auto valueCreator) {
    if (const auto found = source.find(key); found != source.end())
        return found->second;
    return source.insert_or_assign(key, valueCreator(key)).first->second;
}

} // namespace Ondrel::Core::DictionaryExtensions
