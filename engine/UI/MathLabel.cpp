/*
 * Draws and measures a math text; drawing and the header's queries share one cached layout,
 * rebuilt when NeedsLayout asks for it.
 */
#include "engine/UI/MathLabel.h"

namespace Engine::UI {

MathLabel::MathLabel(std::string markup, float fontSize) : TextGraphic(std::move(markup)), fontSize(fontSize) {}

void MathLabel::Draw(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const {
    LayoutIn(rect).Draw(list, toScreen, tint);
}

// The offered width plays no part, and a temporary layout leaves the cached one alone.
Vector2 MathLabel::Measure(std::optional<float>) const {
    return MathLayout(Text(), fontSize, {}, {}).NaturalSize();
}

const MathLayout& MathLabel::LayoutIn(const Rect& rect) const {
    if (NeedsLayout(rect) || !layout)
        layout.emplace(Text(), fontSize, TextAlignment{}, rect);
    return *layout;
}

} // namespace Engine::UI
