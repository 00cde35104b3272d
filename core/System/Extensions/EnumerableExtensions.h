#pragma once

#include "core/System/Random/Randomizer.h"
#include "engine/Base/Errors.h"
#include "engine/Base/Random.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <unordered_set>

namespace Ondrel::Core::EnumerableExtensions {

namespace Detail {

/// Pointers, handles and optionals: whatever can stand for nothing.
template <class T>
concept Nullable = requires(const T& value) {
    *value;
    static_cast<bool>(value);
};

template <class T>
bool IsNull(const T& value) {
    if constexpr (Nullable<T>)
        return !static_cast<bool>(value);
    else
        return false;
}

int CountForPick(const auto& source) {
    if (std::ranges::empty(source))
        throw Engine::ArgumentOutOfRangeError("Can't get random item from empty source", "source");
    return static_cast<int>(std::ranges::size(source));
}

bool IsSmaller(const auto& candidate, const auto& minimum, auto& selector) {
    if (IsNull(minimum))
        return true;
    const auto minimumKey = std::invoke(selector, minimum);
    if (IsNull(minimumKey))
        return true;
    const auto key = std::invoke(selector, candidate);
    return !IsNull(key) && key < minimumKey;
}

} // namespace Detail

/// A copy of a random element. It costs one draw, also when there is only one.
template <std::ranges::random_access_range List>
auto TakeRandomItem(const List& source) {
    return std::ranges::begin(source)[Random::Randomizer::Current().Range(Detail::CountForPick(source))];
}

/// Removes a random element and returns it. The last one that is left costs no draw.
template <std::ranges::random_access_range List>
auto TakeAndRemoveRandomItem(List& source) {
    const int count = Detail::CountForPick(source);
    const auto chosen = source.begin() + (count == 1 ? 0 : Random::Randomizer::Current().Range(0, count));
    auto item = std::move(*chosen);
    source.erase(chosen);
    return item;
}

/// Shuffles in place with one draw of the engine's generator for every element, the last included.
template <std::ranges::random_access_range List>
List& Shuffle(List& list) {
    const int count = static_cast<int>(std::ranges::size(list));
    const auto items = std::ranges::begin(list);
    for (int index = 0; index < count; ++index)
        std::iter_swap(items + index, items + Engine::Random::Range(index, count));
    return list;
}

/// The first element with the smallest key. A null element or key gives way to whatever follows it.
template <std::ranges::input_range Sequence>
auto MinBy(Sequence&& source, auto selector) {
    auto next = std::ranges::begin(source);
    if (next == std::ranges::end(source))
        throw Engine::InvalidOperationError("Sequence contains no elements");
    std::ranges::range_value_t<Sequence> minimum = *next;
    while (++next != std::ranges::end(source))
        if (Detail::IsSmaller(*next, minimum, selector))
            minimum = *next;
    return minimum;
}

void ForEach(std::ranges::input_range auto&& source, auto action) {
    for (auto&& item : source)
        std::invoke(action, item);
}

bool IsEmpty(std::ranges::input_range auto&& source) {
    return std::ranges::distance(source) == 0;
}

/// The first element that satisfies the predicate, else the type's default; where that is null, `alternate()`.
template <std::ranges::input_range Sequence>
auto FirstOrDefault(Sequence&& source, auto predicate, auto alternate) -> std::ranges::range_value_t<Sequence> {
    using Item = std::ranges::range_value_t<Sequence>;
    const auto found = std::ranges::find_if(source, predicate);
    Item item = found == std::ranges::end(source) ? Item{} : *found;
    if (Detail::IsNull(item))
        return alternate();
    return item;
}

template <std::ranges::input_range Sequence, class Item = std::ranges::range_value_t<Sequence>,
          class Hash = std::hash<Item>, class Equal = std::equal_to<Item>>
auto ToHashSet(Sequence&& source, Hash hash = {}, Equal equal = {}) {
    std::unordered_set<Item, Hash, Equal> set(0, hash, equal);
    std::ranges::copy(source, std::inserter(set, set.end()));
    return set;
}

/// The elements of a list from `index` on, round and round without end. The list is counted when a walk begins, and
/// must outlive it.
template <std::ranges::forward_range List>
class Cycle {
public:
    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<List>;
        using difference_type = std::ptrdiff_t;

        Iterator(const List& list, int position, int count) : list(&list), position(position), count(count) {}

        decltype(auto) operator*() const { return *std::ranges::next(std::ranges::begin(*list), position); }
        void operator++(int) { ++*this; }

        Iterator& operator++() {
            position = (position + 1) % count;
            return *this;
        }

    private:
        const List* list;
        int position;
        int count;
    };

    Cycle(const List& list, int index) : list(&list), index(index) {}
    Cycle(const List&&, int) = delete;

    Iterator begin() const {
        const int count = static_cast<int>(std::ranges::distance(*list));
        if (count == 0 || index % count < 0)
            throw Engine::ArgumentOutOfRangeError("The cycle has no element at its start position.", "index");
        return {*list, index % count, count};
    }

    std::unreachable_sentinel_t end() const { return {}; }

private:
    const List* list;
    int index;
};

} // namespace Ondrel::Core::EnumerableExtensions
