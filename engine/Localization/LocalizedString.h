#pragma once

#include "engine/Base/Subscription.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Names a text of the string tables, with what goes into its placeholders "{0}", "{1}" and so on.
struct LocalizedString {
    std::string key;
    std::vector<std::string> arguments;

    /// In the selected locale; empty when there is no key.
    std::string Text() const;

    /// Calls back with the text at once, and again whenever another locale is selected.
    Subscription Subscribe(std::function<void(const std::string&)> onText) const;

    bool operator==(const LocalizedString&) const = default;
};

} // namespace Engine
