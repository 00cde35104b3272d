#pragma once

#include "engine/Base/Errors.h"
#include "engine/Base/Names.h"
#include "engine/Base/Strings.h"

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Ondrel::Core::StringExtensions {

namespace Detail {

[[noreturn]] void FailToFindMember(std::string_view value);

} // namespace Detail

/// Whether the text has the shape of an address. The domain may be written in any script.
bool IsValidEmail(std::string_view email);

/// Empty text raises an `ArgumentError`.
std::string FirstCharToUpper(std::string_view input);

/// The pieces between the occurrences of the separator, the empty ones included.
std::vector<std::string> Split(std::string_view target, std::string_view separator);

/// A lazy view of consecutive pieces of `maxLength` 16-bit units; the last may be shorter.
inline auto SplitByLength(std::u16string_view target, int maxLength) {
    if (maxLength < 1)
        throw Engine::ArgumentOutOfRangeError("The length of a piece must be at least 1.", "maxLength");
    const auto length = static_cast<std::size_t>(maxLength);
    return std::views::iota(std::size_t{0}, (target.size() + length - 1) / length) |
           std::views::transform([=](std::size_t piece) { return target.substr(piece * length, length); });
}

/// Reads a member's name, in any case, or its number. Any other text raises an `ArgumentError`.
template <Engine::ScopedEnum T>
T ToEnum(std::string_view value) {
    using namespace Engine::Strings;
    const std::string_view text = Trimmed(value);
    if (const auto number = ToNumber<int>(text))
        return static_cast<T>(*number);
    if (const auto member = Engine::FindEnum<T>([&](auto name) { return EqualsIgnoringCase(name, text); }))
        return *member;
    Detail::FailToFindMember(value);
}

} // namespace Ondrel::Core::StringExtensions
