/*
 * Gives the graphics tests sprites made of flat rectangles, plain colours and a short way to place
 * them.
 */
#pragma once

#include "engine/Graphics/DrawList.h"

#include <cairo.h>

namespace Engine {

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Black{0, 0, 0};

struct Patchwork {
    Rect area;
    Color color;
};

/// A sprite of plain rectangles.
inline Sprite Swatch(const Rect& bounds, std::vector<Patchwork> pieces) {
    // The pieces are captured by value because painting may happen after this function has
    // returned.
    return Sprite::Paint(bounds, [pieces](cairo_t* context) {
        for (const auto& [area, color] : pieces) {
            cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
            // Cairo counts y downwards, so a piece starts at its negated top: y 20 to 40 starts at
            // -40 and is 20 high.
            cairo_rectangle(context, area.min.x, -area.max.y, area.Size().x, area.Size().y);
            cairo_fill(context);
        }
    });
}

inline Sprite Swatch(Vector2 size, Color color) {
    return Swatch({{0, 0}, size}, {{{{0, 0}, size}, color}});
}

inline Affine Placed(Vector2 position, float scale = 1) {
    return Affine::From(position, 0, Vector2{scale});
}

} // namespace Engine
