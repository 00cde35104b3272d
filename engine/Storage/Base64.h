#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, padded, without line breaks.
namespace Engine::Base64 {

std::string Encode(std::string_view bytes);

/// Raises a `FormatError` for a text that is not Base64.
std::string Decode(std::string_view text);

} // namespace Engine::Base64
