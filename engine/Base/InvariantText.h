#pragma once

#include "engine/Base/Names.h"

#include <concepts>
#include <string>

// Values as they are stored, sent and logged: the same in every language.
namespace Engine {

/// "True" or "False".
std::string InvariantText(std::same_as<bool> auto value) {
    return value ? "True" : "False";
}

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string InvariantText(T value) {
    return std::to_string(value);
}

/// The shortest text that reads back as the same number, such as "1.5", "1E-07", "Infinity" or "NaN".
std::string InvariantText(float value);
std::string InvariantText(double value);

std::string InvariantText(ScopedEnum auto value) {
    return EnumName(value);
}

} // namespace Engine
