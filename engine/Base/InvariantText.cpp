#include "engine/Base/InvariantText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::string ShortestText(std::floating_point auto value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

} // namespace

std::string InvariantText(float value) {
    return ShortestText(value);
}

std::string InvariantText(double value) {
    return ShortestText(value);
}

} // namespace Engine
