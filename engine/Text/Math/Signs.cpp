/*
 * Builds the signs of a formula from round-ended strokes. Each public function describes its sign
 * in font sizes, with y upwards, and hands the strokes to `Draw`, which measures their ink,
 * fetches a white sprite and wraps it in a `MathBox`. The sprites come from a shared memo keyed on
 * the strokes alone, as width and origin only affect the box.
 */
#include "engine/Text/Math/Signs.h"

#include "engine/Base/ProcessWide.h"
#include "engine/Text/Memo.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace Engine::MathSigns {
namespace {

constexpr float OperatorPen = 0.11f;
constexpr float DotPen = 0.155f;
constexpr float LinePen = 0.08f;
constexpr float ParenthesisPen = 0.09f;
/// As heavy as the strokes of the digits under it.
constexpr float RadicalPen = OperatorPen;
constexpr float OperatorWidth = 0.66f;

/// From the middle of an operator to the end of an arm.
constexpr float Arm = 0.225f;

struct Stroke {
    std::vector<Vector2> points;
    float pen = OperatorPen;
};

using Drawing = std::vector<Stroke>;

/// The same sign must be the same sprite, or each step of a typing reveal would rasterise it again.
struct RecentSigns : Memo<Sprite> {
    RecentSigns() : Memo(256) {}
};

// Takes the raw bytes of the points and pens, so a height that differs in its last bit makes
// another sprite.
std::string KeyOf(const Drawing& drawing) {
    std::string key;
    for (const auto& [points, pen] : drawing) {
        key.append(reinterpret_cast<const char*>(points.data()), points.size() * sizeof(Vector2));
        key.append(reinterpret_cast<const char*>(&pen), sizeof pen);
    }
    return key;
}

// Half a pen on each side is exact for round caps. Neither the drawing nor its first stroke may be
// empty, hence the check in `Operator`.
Rect InkOf(const Drawing& drawing) {
    Rect ink{drawing.front().points.front(), drawing.front().points.front()};
    for (const auto& [points, pen] : drawing) {
        for (const Vector2 point : points)
            ink = {glm::min(ink.min, point - pen / 2), glm::max(ink.max, point + pen / 2)};
    }
    return ink;
}

void PaintStrokes(cairo_t* cairo, const Drawing& drawing) {
    // Scales points and pens alike, so a pen of 0.11 becomes 11 sprite units. The minus is there
    // because Cairo's y grows downwards.
    cairo_scale(cairo, SpriteUnits, -SpriteUnits);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    for (const auto& [points, pen] : drawing) {
        cairo_move_to(cairo, points.front().x, points.front().y);
        // Going to the first point again gives a stroke of one point a segment of no length, which
        // Cairo's round caps turn into a dot.
        for (const Vector2 point : points)
            cairo_line_to(cairo, point.x, point.y);
        cairo_set_line_width(cairo, pen);
        cairo_stroke(cairo);
    }
}

MathBox Draw(const Drawing& drawing, float width, Vector2 origin = {}) {
    constexpr float SoftEdge = 0.04f;
    const Rect ink = InkOf(drawing);
    const Sprite sprite = ProcessWide<RecentSigns>().Get(KeyOf(drawing), [&] {
        return Sprite::Paint({(ink.min - SoftEdge) * SpriteUnits, (ink.max + SoftEdge) * SpriteUnits},
                             [drawing](cairo_t* cairo) { PaintStrokes(cairo, drawing); });
    });
    return {width, origin.y + ink.max.y, origin.y + ink.min.y, {{sprite, origin}}};
}

Stroke Dash(float y) {
    return {{{-Arm, y}, {Arm, y}}};
}

Stroke Dot(float y) {
    return {{{0, y}}, DotPen};
}

Stroke Cross(float x, float y) {
    return {{{-x, -y}, {x, y}}};
}

Drawing OperatorStrokes(char32_t character) {
    constexpr float Diagonal = 0.18f;
    constexpr float EqualsGap = 0.115f;
    switch (character) {
    case U'+': return {Dash(0), Cross(0, Arm)};
    case U'−': return {Dash(0)};
    case U'×': return {Cross(Diagonal, Diagonal), Cross(Diagonal, -Diagonal)};
    case U'÷': return {Dash(0), Dot(Arm), Dot(-Arm)};
    case U'=': return {Dash(EqualsGap), Dash(-EqualsGap)};
    case U'±': return {Dash(0.1f), {{{0, -0.1f}, {0, 0.3f}}}, Dash(-0.3f)};
    default: return {};
    }
}

} // namespace

std::optional<MathBox> Operator(char32_t character) {
    const Drawing strokes = OperatorStrokes(character);
    if (strokes.empty())
        return std::nullopt;
    return Draw(strokes, OperatorWidth, {OperatorWidth / 2, MathBox::Axis});
}

MathBox Parenthesis(bool isOpening, float bottom, float top) {
    constexpr int Segments = 24;
    constexpr float Bearing = 0.11f;
    // A height of 1 gives a bulge of 0.16 and a width of 0.38. From a height of about 3.5 the
    // bulge stays at 0.3. `top` must not be below `bottom`.
    const float bulge = std::min(0.16f * std::sqrt(top - bottom), 0.3f);
    const float width = bulge + 2 * Bearing;
    Stroke arc{.pen = ParenthesisPen};
    for (int i = 0; i <= Segments; ++i) {
        const float along = static_cast<float>(i) / Segments;
        const float x = Bearing + bulge * std::pow(2 * along - 1, 2.0f);
        arc.points.emplace_back(isOpening ? x : width - x, Lerp(bottom, top, along));
    }
    return Draw({arc}, width);
}

MathBox Bar(float width) {
    // The round caps add half a pen at each end, so the ink spans exactly 0 to `width`.
    return Draw({{{{LinePen / 2, 0}, {width - LinePen / 2, 0}}, LinePen}}, width);
}

MathBox Radical(float barWidth, float bottom, float top) {
    const float hook = bottom + RadicalHookHeight;
    const float end = RadicalWidth + barWidth;
    const Stroke sign{{{0.05f, hook - 0.05f}, {0.16f, hook}, {0.33f, bottom}, {RadicalWidth - 0.03f, top}, {end, top}},
                      RadicalPen};
    // For a bar of 1, `end` is 1.6 and the ink reaches 1.655; the box is 1.71 wide, which leaves
    // half a pen free.
    return Draw({sign}, end + RadicalPen);
}

} // namespace Engine::MathSigns
