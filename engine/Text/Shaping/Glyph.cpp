/*
 * Turns single glyphs into sprites and adds them to a draw list. `Of` keeps one object for each
 * pair of font and index; its `Draw` looks up the sprite for the rounded spread, and `Paint`
 * rasterises it on first use. Cairo works at the shaping size, so `Ink` divides by it, `Paint`
 * multiplies by it again, and `Draw` scales the sprite back down.
 */
#include "engine/Text/Shaping/Glyph.h"

#include "engine/Base/ProcessWide.h"
#include "engine/Text/Shaping/Faces.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace Engine {
namespace {

/// Spreads are rounded to this, which bounds the number of sprites that a glyph can have.
constexpr float SpreadStep = 0.005f;

/// Room around the ink for its soft edge, which a tight box would cut off.
constexpr float SoftEdge = 0.04f;

cairo_scaled_font_t* ScaledFontOf(PangoFont* font) {
    return pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
}

void PaintGlyph(cairo_t* cairo, PangoFont* font, const cairo_glyph_t& glyph, float penWidth) {
    cairo_set_scaled_font(cairo, ScaledFontOf(font));
    cairo_glyph_path(cairo, &glyph, 1);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill_preserve(cairo);
    cairo_set_line_width(cairo, penWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
}

} // namespace

const Glyph& Glyph::Of(PangoFont* font, unsigned index) {
    // The stored glyph holds a reference to its font, so the address in the key cannot pass to
    // another font.
    auto& glyphs = ProcessWide<std::map<std::pair<PangoFont*, unsigned>, Glyph>>();
    return glyphs.try_emplace({font, index}, font, index).first->second;
}

Glyph::Glyph(PangoFont* font, unsigned index) : font(g_object_ref(font), Faces::Unreference()), index(index) {}

Rect Glyph::Ink() const {
    const cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t ink{};
    cairo_scaled_font_glyph_extents(ScaledFontOf(font.get()), &glyph, 1, &ink);
    // Cairo's y runs down, ours up: a bearing of -70 and a height of 90 give a bottom of -20 and a
    // top of 70.
    const Vector2 corner{ink.x_bearing, -ink.y_bearing - ink.height};
    return {corner / Faces::ShapingSize, (corner + Vector2(ink.width, ink.height)) / Faces::ShapingSize};
}

void Glyph::Draw(DrawList& list, const Affine& toScreen, Color color, float spread) const {
    // A spread of 0.025 has the key 5.
    const auto [entry, isNew] = spritesBySpread.try_emplace(std::lround(spread / SpreadStep));
    if (isNew)
        entry->second = Paint(entry->first * SpreadStep);
    constexpr float Unit = 1 / Faces::ShapingSize;
    list.Add(entry->second, {toScreen.xAxis * Unit, toScreen.yAxis * Unit, toScreen.origin}, color);
}

Sprite Glyph::Paint(float spread) const {
    const Rect ink = Ink();
    if (ink.IsEmpty())
        return {};
    const float reach = spread + Faces::Of(font.get()).spread;
    const float margin = reach + SoftEdge;
    const Rect bounds{(ink.min - margin) * Faces::ShapingSize, (ink.max + margin) * Faces::ShapingSize};
    return Sprite::Paint(bounds, [font = font, index = index, reach](cairo_t* cairo) {
        // The pen is centred on the outline, so only half of its width reaches outwards.
        PaintGlyph(cairo, font.get(), {index, 0, 0}, 2 * reach * Faces::ShapingSize);
    });
}

} // namespace Engine
