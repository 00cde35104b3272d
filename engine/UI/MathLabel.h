#pragma once

#include "engine/Text/MathLayout.h"
#include "engine/UI/TextGraphic.h"

namespace Engine::UI {

/// A math text, centred in its rectangle and shrunk where it would not fit; see `MathLayout`.
class MathLabel : public TextGraphic {
public:
    explicit MathLabel(std::string markup = {}, float fontSize = TextStyle{}.size);

    /// The size before the fit scale.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { Change(fontSize, size); }

    /// The factor, at most 1, that makes the text fit.
    float FitScale() const { return LayoutIn(Rectangle().GetRect()).FitScale(); }

    std::string MissingCharacters() const override { return LayoutIn(Rectangle().GetRect()).MissingCharacters(); }

protected:
    void Draw(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const override;
    Vector2 Measure(std::optional<float> width) const override;

private:
    const MathLayout& LayoutIn(const Rect& rect) const;

    float fontSize;
    mutable std::optional<MathLayout> layout;
};

} // namespace Engine::UI
