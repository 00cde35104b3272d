#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier; all zeros until it is given a value.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// A random one. It does not draw from the game's generator, so a seeded run still gets unique identifiers.
    static Guid New();

    /// Reads the form that `ToString` writes.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower-case hexadecimal digits in groups of 8-4-4-4-12.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace Engine
