/*
 * Turns markup into a formula at font size 1, once, and works out the shrinking and the origin
 * that fit it into a box. Drawing then only combines these with the caller's transform, so neither
 * parsing nor typesetting is repeated.
 */
#include "engine/Text/MathLayout.h"

#include "engine/Text/Math/Signs.h"
#include "engine/Text/Math/Typesetting.h"
#include "engine/Text/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

float ShrinkFactor(float needed, float available) {
    // Needing 200 with 150 available gives 0.75. A box without room gives 0, and a need of 0 gives
    // 1 without dividing.
    return needed > std::max(available, 0.0f) ? std::max(available, 0.0f) / needed : 1;
}

void DrawMark(DrawList& list, const MathBox::Mark& mark, const Affine& toScreen, Color color) {
    const Color tint = mark.color ? *mark.color * Color{.a = color.a} : color;
    const auto placed = [&](float scale) { return toScreen * Affine{{scale, 0}, {0, scale}, mark.position}; };
    if (const auto* glyph = std::get_if<const Glyph*>(&mark.shape))
        (*glyph)->Draw(list, placed(mark.scale), tint, 0);
    else
        list.Add(std::get<Sprite>(mark.shape), placed(mark.scale / MathSigns::SpriteUnits), tint);
}

} // namespace

MathLayout::MathLayout(std::string_view markup, float fontSize, TextAlignment alignment, const Rect& box)
    : formula(std::make_shared<const MathBox>(Typeset(MathMarkup::Parse(markup)))), fontSize(fontSize) {
    const Vector2 natural = NaturalSize();
    fitScale = std::min(ShrinkFactor(natural.x, box.Size().x), ShrinkFactor(natural.y, box.Size().y));
    const Vector2 size = natural * fitScale;
    const Vector2 corner = box.min + (box.Size() - size) * PivotOf(alignment);
    // Puts the axis, not the baseline, at half the height: at font size 20, unshrunk, the baseline
    // lies 7 below the middle.
    origin = {corner.x, corner.y + size.y / 2 - MathBox::Axis * fontSize * fitScale};
}

Vector2 MathLayout::NaturalSize() const {
    constexpr float LeastReach = 0.5f;
    // Plain digits reach 0.35 from the axis, so the minimum makes them one font size high.
    const float reach = std::max({formula->top - MathBox::Axis, MathBox::Axis - formula->bottom, LeastReach});
    return Vector2(formula->width, 2 * reach) * fontSize;
}

const std::string& MathLayout::MissingCharacters() const {
    return formula->missing;
}

void MathLayout::Draw(DrawList& list, const Affine& toScreen, Color color) const {
    const Affine formulaToScreen = toScreen * Affine::From(origin, 0, Vector2(fontSize * fitScale));
    for (const MathBox::Mark& mark : formula->marks)
        DrawMark(list, mark, formulaToScreen, color);
}

} // namespace Engine
