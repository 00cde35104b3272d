#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A few texts by name, in the order in which the names first came.
class TextMap {
public:
    using value_type = std::pair<std::string, std::string>;
    using const_iterator = std::vector<value_type>::const_iterator;

    TextMap() = default;
    TextMap(std::initializer_list<value_type> entries);

    /// A name that is there already keeps its place.
    void Set(std::string name, std::string value);

    /// Raises an `ArgumentError` for a name that is there already.
    void Add(std::string name, std::string value);

    bool Contains(std::string_view name) const;

    /// Raises a `KeyNotFoundError` for a name that is not there.
    const std::string& At(std::string_view name) const;

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool operator==(const TextMap&) const = default;

private:
    std::vector<value_type> entries;
};

} // namespace Engine
