#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Removes the first character from a text that is not empty. A malformed sequence gives U+FFFD.
char32_t Take(std::string_view& text);

std::string Encode(char32_t character);

} // namespace Engine::Utf8
