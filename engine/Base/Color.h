#pragma once

#include <cstdint>

namespace Engine {

/// A colour with channels from 0 to 1 and straight, not premultiplied, alpha. It starts as white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From the form 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return *this * Color{factor, factor, factor, factor}; }

    bool operator==(const Color&) const = default;
};

/// The value at `fraction` of the way between two numbers, vectors or colours; it goes on beyond either end.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from * (1 - fraction) + to * fraction;
}

} // namespace Engine
