#include "engine/Base/Guid.h"

#include <fmt/core.h>

#include <charconv>
#include <random>

namespace Engine {
namespace {

constexpr bool StartsGuidGroup(std::size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

} // namespace

Guid Guid::New() {
    static std::random_device entropy;
    Guid guid;
    for (std::uint8_t& byte : guid.bytes)
        byte = static_cast<std::uint8_t>(entropy());
    // Version 4, variant 1: the marks of a random identifier in RFC 4122.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    constexpr std::size_t Length = 36;
    if (text.size() != Length)
        return std::nullopt;
    Guid guid;
    const char* next = text.data();
    for (std::size_t byte = 0; byte < guid.bytes.size(); ++byte, next += 2) {
        if (StartsGuidGroup(byte) && *next++ != '-')
            return std::nullopt;
        if (std::from_chars(next, next + 2, guid.bytes[byte], 16).ptr != next + 2)
            return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t byte = 0; byte < bytes.size(); ++byte)
        text += fmt::format("{}{:02x}", StartsGuidGroup(byte) ? "-" : "", bytes[byte]);
    return text;
}

} // namespace Engine
