#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Operations on UTF-8 text that need the Unicode tables.
namespace Engine::Unicode {

/// The bytes of the first code point; empty for empty text.
std::string_view FirstCharacter(std::string_view text);

/// The index this many bytes earlier or later, moved on in the same direction to the start of a code point or an end.
std::size_t StepBack(std::string_view text, std::size_t index, std::size_t bytes = 1);
std::size_t StepOn(std::string_view text, std::size_t index, std::size_t bytes = 1);

/// By the rules of the device's culture.
std::string ToUpper(std::string_view text);

/// The ASCII-compatible (IDNA) form of a domain name, or nothing for a name that has none.
std::optional<std::string> DomainToAscii(std::string_view domain);

} // namespace Engine::Unicode
