#pragma once

#include "engine/Graphics/DrawList.h"

#include <map>

using PangoFont = struct _PangoFont; // NOLINT(bugprone-reserved-identifier): Pango's own name for a font

namespace Engine {

/// One shape of one face. All texts share its sprites, so a new text seldom needs anything rasterised.
class Glyph {
public:
    /// The one object for this shape, which lasts as long as the process.
    static const Glyph& Of(PangoFont* font, unsigned index);

    Glyph(PangoFont* font, unsigned index);

    /// What it covers at font size 1 with the pen at the origin.
    Rect Ink() const;

    /// Draws it there, thickened by `spread` on every side.
    void Draw(DrawList& list, const Affine& toScreen, Color color, float spread) const;

private:
    Sprite Paint(float spread) const;

    std::shared_ptr<PangoFont> font;
    unsigned index;
    mutable std::map<long, Sprite> spritesBySpread;
};

} // namespace Engine
