#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>

namespace Vastrum::Infrastructure::Extensions::ListExtensions {

namespace Detail {

/// One draw of the engine's generator: the place, at or after `index`, whose element moves to `index`.
std::ptrdiff_t DrawPartner(std::ptrdiff_t index, std::ptrdiff_t count);

} // namespace Detail

/// Shuffles in place with one draw fewer than there are elements.
void Shuffle(std::ranges::random_access_range auto& list) {
    const std::ptrdiff_t count = std::ranges::ssize(list);
    const auto items = std::ranges::begin(list);
    for (std::ptrdiff_t index = 0; index + 1 < count; ++index)
        std::iter_swap(items + index, items + Detail::DrawPartner(index, count));
}

/// The element after the first occurrence of `item`, or the type's default when there is none.
template <std::ranges::bidirectional_range List, class T = std::ranges::range_value_t<List>>
T GetNextOrDefault(const List& list, const std::type_identity_t<T>& item) {
    const auto next = std::ranges::next(std::ranges::find(list, item), 1, std::ranges::end(list));
    return next == std::ranges::end(list) ? T{} : *next;
}

/// The element before the first occurrence of `item`, or the type's default when there is none.
template <std::ranges::bidirectional_range List, class T = std::ranges::range_value_t<List>>
T GetPreviousOrDefault(const List& list, const std::type_identity_t<T>& item) {
    const auto found = std::ranges::find(list, item);
    return found == std::ranges::end(list) || found == std::ranges::begin(list) ? T{} : *std::ranges::prev(found);
}

} // namespace Vastrum::Infrastructure::Extensions::ListExtensions
