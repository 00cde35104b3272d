#pragma once

#include "engine/Base/Color.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Text/Shaping/Glyph.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// A typeset piece of mathematics at font size 1. Its origin is the left end of its baseline.
struct MathBox {
    /// The height of a digit.
    static constexpr float DigitHeight = 0.7f;

    /// The height of the line that signs and fraction bars are centred on.
    static constexpr float Axis = DigitHeight / 2;

    /// A glyph, or a sign drawn with the pen.
    struct Mark {
        std::variant<const Glyph*, Sprite> shape;
        Vector2 position{0};
        float scale = 1;
        std::optional<Color> color;
    };

    /// Takes in another box with its origin at `position`, and grows to hold it.
    void Place(const MathBox& inner, Vector2 position);
    void Append(const MathBox& inner, float rise = 0) { Place(inner, {width, rise}); }

    MathBox Scaled(float factor) const;

    float width = 0;
    float top = 0;

    /// Negative for what hangs below the baseline.
    float bottom = 0;
    std::vector<Mark> marks;
    std::string missing;
};

} // namespace Engine
