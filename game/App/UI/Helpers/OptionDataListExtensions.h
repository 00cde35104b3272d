#pragma once

#include "engine/UI/Controls/Dropdown.h"

#include <ranges>

namespace OptionDataListExtensions {

/// One option of a dropdown for each text, in order.
std::vector<Engine::UI::OptionData> ToOptionDataList(std::ranges::input_range auto&& stringEnumerable) {
    std::vector<Engine::UI::OptionData> options;
    for (auto&& text : stringEnumerable)
        options.push_back({std::string(text)});
    return options;
}

} // namespace OptionDataListExtensions
