#include "content/Kit/Theme.h"

#include "engine/Base/Names.h"

#include <cctype>

namespace Content {

std::string NameOf(Tone tone) {
    std::string name = EnumName(tone);
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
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
