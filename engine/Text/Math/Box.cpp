/*
 * Merges the boxes of a formula's parts into one, shifting their marks to the parent's origin, and
 * resizes a finished box.
 */
#include "engine/Text/Math/Box.h"

#include <algorithm>

namespace Engine {

void MathBox::Place(const MathBox& inner, Vector2 position) {
    // The edges only move outwards, so a part placed inside them changes no measure.
    width = std::max(width, position.x + inner.width);
    top = std::max(top, position.y + inner.top);
    bottom = std::min(bottom, position.y + inner.bottom);
    for (const Mark& mark : inner.marks)
        marks.emplace_back(mark).position += position;
    missing += inner.missing;
}

MathBox MathBox::Scaled(float factor) const {
    MathBox scaled{width * factor, top * factor, bottom * factor, marks, missing};
    for (Mark& mark : scaled.marks) {
        mark.position *= factor;
        mark.scale *= factor;
    }
    return scaled;
}

} // namespace Engine
