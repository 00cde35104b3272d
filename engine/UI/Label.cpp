#include "engine/UI/Label.h"

namespace Engine::UI {

Label::Label(std::string text, TextStyle style) : TextGraphic(std::move(text)), style(std::move(style)) {}

void Label::Draw(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const {
    LayoutIn(rect).Draw(list, toScreen, tint, outline);
}

/// A text may stick out of its rectangle, and its accents and its outline out of its lines.
Rect Label::DrawnArea(const Rect& rect) const {
    const Vector2 margin = glm::max(LayoutIn(rect).Size() - rect.Size(), 0.0f) + style.size;
    return {rect.min - margin, rect.max + margin};
}

Vector2 Label::Measure(std::optional<float> width) const {
    return TextLayout::Measure(Text(), style, width);
}

const TextLayout& Label::LayoutIn(const Rect& rect) const {
    if (NeedsLayout(rect) || !layout)
        layout.emplace(Text(), style, rect);
    return *layout;
}

} // namespace Engine::UI
