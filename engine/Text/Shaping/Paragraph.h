#pragma once

#include "engine/Text/Shaping/Glyph.h"
#include "engine/Text/TextStyle.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct Wrapping {
    float width = 0;

    /// Whether a word that is wider than a line is broken, rather than left to stick out.
    bool breaksWords = false;
};

/// A text turned into lines of glyphs at font size 1. Each line starts at x = 0.
struct Paragraph {
    struct PlacedGlyph {
        const Glyph* glyph;

        /// From the left end of the baseline.
        Vector2 position;
        bool isBold;
    };

    /// A place where a caret can stand, before the byte `index` of the text.
    struct Stop {
        std::size_t index;
        float x;
    };

    struct Line {
        /// The index of the text at which it starts.
        std::size_t start = 0;
        std::vector<PlacedGlyph> glyphs;
        std::vector<Stop> stops;
        float width = 0;
    };

    /// The height of a single line, whatever its script.
    static constexpr float LineHeight = 1.2f;

    /// Shapes the text in the current `Writing`, or recalls it. The style's sizes and alignment play no part.
    static std::shared_ptr<const Paragraph> Shape(std::string_view text, const TextStyle& style,
                                                  std::optional<Wrapping> wrapping = {});

    Vector2 Size() const { return {width, LineHeight + (lines.size() - 1) * lineSpacing}; }

    /// Never empty.
    std::vector<Line> lines;
    float width = 0;
    float lineSpacing = 0;

    /// The characters that no face has.
    std::string missing;
};

} // namespace Engine
