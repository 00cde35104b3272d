#pragma once

#include "engine/Base/Color.h"

#include <optional>
#include <string>

namespace Engine {

/// A face of assets/fonts/fonts.conf. The others stand in for the scripts that it lacks.
struct Font {
    std::string family = "Quicksand";

    /// From one baseline to the next, in font sizes. Scripts with tall marks take more by themselves.
    float lineSpacing = 1.2f;

    bool operator==(const Font&) const = default;
};

/// `Start` and `End` change sides in a right-to-left language.
enum class HorizontalAlignment { Left, Center, Right, Start, End };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextAlignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;

    bool operator==(const TextAlignment&) const = default;
};

/// All that decides where the glyphs of a text go.
struct TextStyle {
    Font font;

    /// The font size; with a `minSize`, the largest one. A line is 1.2 sizes high.
    float size = 48;

    /// Turns automatic sizing on: a text that does not fit its box shrinks until it does, down to this size.
    std::optional<float> minSize;

    TextAlignment alignment;
    bool wraps = false;

    /// A line that does not wrap and is too long for its box is cut between two characters and ends in "…", instead
    /// of being broken.
    bool ellipsizes = false;

    /// Gives every digit the same width, so that a counter stands still.
    bool hasFixedDigits = false;

    /// Shows the text as it stands, for what a user typed: "<b>" is no tag and digits are never replaced.
    bool isLiteral = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextOutline {
    /// How far it reaches beyond the glyphs, in font sizes. Around 0.08 suits a title.
    float width = 0;
    Color color{0, 0, 0};
};

} // namespace Engine
