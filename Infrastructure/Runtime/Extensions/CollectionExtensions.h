/*
 * Adds searching and neighbour checks for `std::list` nodes and bulk insertion for sets, and makes
 * the core dictionary helpers reachable under a second namespace. Nodes are plain list iterators,
 * so the list has to be passed along with them.
 */
#pragma once

#include "core/Prelude.h"
#include "core/System/Extensions/DictionaryExtensions.h"
#include "core/System/Extensions/EnumerableExtensions.h"

#include <fmt/core.h>

#include <list>

namespace Ondrel::Infrastructure::Extensions {

namespace DictionaryExtensions = Core::DictionaryExtensions;

} // namespace Ondrel::Infrastructure::Extensions

namespace Vastrum::Infrastructure::Extensions {

namespace LinkedListNodeExtensions {

// `T` cannot be deduced through this alias, so the functions below deduce it from their list
// argument.
template <class T>
using Node = typename std::list<T>::const_iterator;

/// The first node that holds the item. Raises an `ArgumentError` if none does.
template <class T>
Node<T> FindOrThrow(const std::list<T>& list, const std::type_identity_t<T>& itemToFind) {
    // A linear search. `T` needs both equality and an fmt formatter, even where the item is sure
    // to be found, because the message is compiled in.
    const auto node = std::ranges::find(list, itemToFind);
    if (node == list.end())
        throw ArgumentError(fmt::format("Collection doesn't contain specified '{}' item.", itemToFind), "itemToFind");
    return node;
}

template <class T>
bool HasNextNode(const std::list<T>& list, Node<T> node) {
    // The node must not be the list's end, which cannot be advanced.
    return std::next(node) != list.end();
}

template <class T>
bool HasPreviousNode(const std::list<T>& list, Node<T> node) {
    return node != list.begin();
}

} // namespace LinkedListNodeExtensions

namespace HashSetExtensions {

// On a standard set, items that are already present change nothing.
void AddRange(auto& set, const std::ranges::input_range auto& items) {
    Ondrel::Core::EnumerableExtensions::ForEach(items, [&set](const auto& item) { set.insert(item); });
}

} // namespace HashSetExtensions
} // namespace Vastrum::Infrastructure::Extensions
