/*
 * Turns tones into picture names and into colours that stand out on them.
 */
#include "content/Kit/Theme.h"

#include "engine/Base/Names.h"

#include <array>
#include <cctype>

namespace Content {

std::string NameOf(Tone tone) {
    std::string name = EnumName(tone);
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

Color ShadeOf(Tone hue) {
    constexpr std::array Shades{0x3F9142U, 0x2C7FCBU, 0xD9602BU, 0x12857FU, 0x6A41B0U, 0xB5335AU, 0xE39B1FU};
    // The table follows the order of the first seven tones, so reordering them changes the
    // colours. A tone past `Sun`, such as `Stone` at index 7, makes `at` throw.
    return Color::Hex(Shades.at(static_cast<std::size_t>(hue)));
}

Color TextColorOn(Tone tone) {
    const bool isDark = tone == Tone::Plum || tone == Tone::Berry || tone == Tone::Night;
    return isDark ? Palette::White : Palette::Ink;
}

Color IconColorOn(Tone tone) {
    const bool isPale = tone == Tone::Sun || tone == Tone::Stone || tone == Tone::Cream;
    return isPale ? Palette::SoftInk : Palette::White;
}

} // namespace Content
