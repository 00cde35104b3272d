#pragma once

#include "engine/Text/TextLayout.h"
#include "engine/UI/TextGraphic.h"

namespace Engine::UI {

/// A text in any script; see `TextLayout`.
class Label : public TextGraphic {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    const Font& GetFont() const { return style.font; }
    void SetFont(Font value) { Change(style.font, std::move(value)); }
    void SetWrapping(bool wraps) { Change(style.wraps, wraps); }
    void SetEllipsizing(bool ellipsizes) { Change(style.ellipsizes, ellipsizes); }
    void SetLiteral(bool isLiteral) { Change(style.isLiteral, isLiteral); }

    /// The size in use, after automatic sizing.
    float FontSize() const { return Layout().FontSize(); }

    /// With automatic sizing, this is the largest size.
    void SetFontSize(float size) { Change(style.size, size); }

    TextOutline outline;

    /// The text in its rectangle, in the object's own space: carets, lines, whether it fits. Good until a change.
    const TextLayout& Layout() const { return LayoutIn(Rectangle().GetRect()); }

    std::string MissingCharacters() const override { return Layout().MissingCharacters(); }

protected:
    void Draw(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const override;
    Rect DrawnArea(const Rect& rect) const override;
    Vector2 Measure(std::optional<float> width) const override;

private:
    const TextLayout& LayoutIn(const Rect& rect) const;

    TextStyle style;
    mutable std::optional<TextLayout> layout;
};

} // namespace Engine::UI
