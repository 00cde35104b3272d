#pragma once

#include "engine/Base/Errors.h"

#include <algorithm>

namespace Engine {

/// The one element that matches, or null if none does. More than one raises an `InvalidOperationError`.
auto* SingleOrNull(std::ranges::forward_range auto& range, auto matches) {
    if (std::ranges::count_if(range, matches) > 1)
        throw InvalidOperationError("Sequence contains more than one matching element");
    const auto found = std::ranges::find_if(range, matches);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

/// The one element that matches. None, or more than one, raises an `InvalidOperationError`.
auto& Single(std::ranges::forward_range auto& range, auto matches) {
    auto* found = SingleOrNull(range, matches);
    return found ? *found : throw InvalidOperationError("Sequence contains no matching element");
}

} // namespace Engine
