#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text that need the Unicode tables.
namespace Engine::Unicode {

/// The bytes of the first code point; empty for empty text.
std::string_view FirstCharacter(std::string_view text);

/// The index this many bytes earlier or later, moved on in the same direction to the start of a code point or an end.
std::size_t StepBack(std::string_view text, std::size_t index, std::size_t bytes = 1);
std::size_t StepOn(std::string_view text, std::size_t index, std::size_t bytes = 1);

/// By the rules of the device's culture.
std::string ToUpper(std::string_view text);

/// The indices at which words start or end, from 0 to the text's size, as ICU finds them for a language such as "ja".
/// Its dictionaries know the words of the scripts that are written without spaces, such as Japanese and Thai.
std::vector<std::size_t> WordBoundaries(std::string_view text, const std::string& language);

/// The same for the phrases of Japanese, the groups of words between which its lines end, as ICU's model finds them.
std::vector<std::size_t> JapanesePhraseBoundaries(std::string_view text);

/// The ASCII-compatible (IDNA) form of a domain name, or nothing for a name that has none.
std::optional<std::string> DomainToAscii(std::string_view domain);

} // namespace Engine::Unicode
