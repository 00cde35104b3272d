#pragma once

#include <string>

namespace Vastrum::SkeletonExtensions::Attributes {

/// Tells an editor that a text field names a part of a skeleton. It does nothing in the running game.
struct SkeletonPlaceholder {
    std::string startsWith;

    /// The name of the field that holds the skeleton data.
    std::string dataField;

    bool includeNone = true;
    bool fallbackToTextField = false;

    bool operator==(const SkeletonPlaceholder&) const = default;
};

} // namespace Vastrum::SkeletonExtensions::Attributes
