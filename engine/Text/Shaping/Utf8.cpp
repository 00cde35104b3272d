/*
 * Reads and writes single UTF-8 characters through GLib.
 */
#include "engine/Text/Shaping/Utf8.h"

#include <glib.h>

#include <array>

namespace Engine::Utf8 {

char32_t Take(std::string_view& text) {
    constexpr char32_t Replacement = U'\uFFFD';
    const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    // GLib reports malformed or incomplete input as a value that is no character. One byte is then
    // dropped, so a loop over the text still advances.
    const bool isValid = g_unichar_validate(character);
    text.remove_prefix(isValid ? g_unichar_to_utf8(character, nullptr) : 1);
    return isValid ? character : Replacement;
}

std::string Encode(char32_t character) {
    std::array<char, 6> bytes{};
    return {bytes.data(), static_cast<std::size_t>(g_unichar_to_utf8(character, bytes.data()))};
}

} // namespace Engine::Utf8
