/*
 * Fits a text into a box and answers where its lines, carets and glyphs lie. The constructor tries
 * the full size, then smaller ones, and at last shortens the text or breaks its words; each trial
 * replaces both `paragraph` and `fontSize`, which the other methods read together. A paragraph is
 * measured in font sizes with y running up, so `LineOrigin` turns its lines into places in the
 * box, on which drawing and both caret lookups build.
 */
#include "engine/Text/TextLayout.h"

#include "engine/Localization/Writing.h"
#include "engine/Text/Shaping/Paragraph.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// From the middle of a line down to its baseline: about half a capital, so that a caption looks centred.
constexpr float BaselineDrop = 0.34f;
constexpr float BoldSpread = 0.025f;

/// Rounding must not push a text out of a box that was made to its measure.
constexpr float FitTolerance = 0.05f;

// Goes from the mildest means to the harshest: no wrapping, wrapping between words, and breaking
// words only if one of them is still too wide and the caller allows it.
std::shared_ptr<const Paragraph> ShapeWithin(std::string_view text, const TextStyle& style, Wrapping wrapping) {
    auto unwrapped = Paragraph::Shape(text, style);
    if (!style.wraps || unwrapped->width <= wrapping.width)
        return unwrapped;
    auto wrapped = Paragraph::Shape(text, style, Wrapping{wrapping.width});
    if (!wrapping.breaksWords || wrapped->width <= wrapping.width)
        return wrapped;
    return Paragraph::Shape(text, style, wrapping);
}

// The tolerance is in the units of the box, so it is added before the division: a width of 100 at
// size 20 gives 100.05 / 20 = 5.0025.
float WidthInSizes(float width, float fontSize) {
    return (std::max(width, 0.0f) + FitTolerance) / fontSize;
}

float HorizontalPivot(HorizontalAlignment alignment) {
    const float start = Writing::Current().IsRightToLeft() ? 1 : 0;
    switch (alignment) {
    case HorizontalAlignment::Left: return 0;
    case HorizontalAlignment::Right: return 1;
    case HorizontalAlignment::Start: return start;
    case HorizontalAlignment::End: return 1 - start;
    default: return 0.5f;
    }
}

float VerticalPivot(VerticalAlignment alignment) {
    switch (alignment) {
    case VerticalAlignment::Bottom: return 0;
    case VerticalAlignment::Top: return 1;
    default: return 0.5f;
    }
}

} // namespace

Vector2 PivotOf(TextAlignment alignment) {
    return {HorizontalPivot(alignment.horizontal), VerticalPivot(alignment.vertical)};
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : box(box), pivot(PivotOf(style.alignment)) {
    fits = TrySize(text, style, style.size);
    // If even the smallest size fails, `fontSize` stays at that size, and the steps below work
    // with it. They leave `fits` false, even though the text may now stay inside the box.
    if (!fits && style.minSize && *style.minSize < style.size)
        ShrinkToFit(text, style);
    if (!fits && style.ellipsizes && !style.wraps)
        Ellipsize(text, style);
    else if (!fits)
        paragraph = ShapeWithin(text, style, {.width = WidthInSizes(box.Size().x, fontSize), .breaksWords = true});
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, std::optional<float> maxWidth) {
    if (!maxWidth)
        return Paragraph::Shape(text, style)->Size() * style.size;
    const Wrapping wrapping{.width = WidthInSizes(*maxWidth, style.size), .breaksWords = true};
    return ShapeWithin(text, style, wrapping)->Size() * style.size;
}

Vector2 TextLayout::Size() const {
    return paragraph->Size() * fontSize;
}

std::size_t TextLayout::LineCount() const {
    return paragraph->lines.size();
}

std::vector<std::size_t> TextLayout::LineStarts() const {
    std::vector<std::size_t> starts;
    std::ranges::transform(paragraph->lines, std::back_inserter(starts), &Paragraph::Line::start);
    return starts;
}

Rect TextLayout::Bounds() const {
    // The pivot shares out the free room: a text of 60 in a box of 100 starts at 20 when centred.
    // One of 140 starts at -20 and so sticks out equally on both sides.
    const Vector2 corner = box.min + (box.Size() - Size()) * pivot;
    return {corner, corner + Size()};
}

const std::string& TextLayout::MissingCharacters() const {
    return paragraph->missing;
}

Rect TextLayout::CaretAt(std::size_t index) const {
    std::size_t line = 0;
    const Paragraph::Stop* best = nullptr;
    for (std::size_t i = 0; i < LineCount(); ++i) {
        for (const Paragraph::Stop& stop : paragraph->lines[i].stops) {
            // Finds the last stop that is not after the index. Where a line ends at the index at
            // which the next one starts, `>=` lets the later line win.
            if (stop.index <= index && (!best || stop.index >= best->index)) {
                best = &stop;
                line = i;
            }
        }
    }
    // Without such a stop the caret stands at the start of the first line.
    const Vector2 middle = LineOrigin(line) + Vector2(best ? best->x : 0, BaselineDrop) * fontSize;
    return Rect::Around(middle, {0, Paragraph::LineHeight * fontSize});
}

std::size_t TextLayout::IndexAt(Vector2 point) const {
    // Counts from the middle of the first line: with a spacing of 1.5, a point 2 sizes below it
    // gives 1.33, which rounds to the second line. Points above or below the text go to the first
    // or last line.
    const float linesDown = ((LineOrigin(0).y - point.y) / fontSize + BaselineDrop) / paragraph->lineSpacing;
    const std::size_t line = std::clamp<long>(std::lround(linesDown), 0, std::ssize(paragraph->lines) - 1);
    const float x = (point.x - LineOrigin(line).x) / fontSize;
    const auto distance = [x](const Paragraph::Stop& stop) { return std::abs(stop.x - x); };
    // A line has at least the stop at its end, so there is always one to choose.
    return std::ranges::min(paragraph->lines[line].stops, {}, distance).index;
}

void TextLayout::Draw(DrawList& list, const Affine& toScreen, Color color, const TextOutline& outline) const {
    // The whole outline goes first, so that no glyph's outline covers its neighbour. It fades with
    // the text's own alpha.
    if (outline.width > 0)
        DrawGlyphs(list, toScreen, outline.color * Color{.a = color.a}, outline.width);
    DrawGlyphs(list, toScreen, color, 0);
}

bool TextLayout::TrySize(std::string_view text, const TextStyle& style, float size) {
    fontSize = size;
    // Words stay whole here, so a word wider than the box makes the size fail.
    paragraph = ShapeWithin(text, style, {.width = WidthInSizes(box.Size().x, size)});
    const Vector2 excess = Size() - box.Size();
    // `WidthInSizes` already lets a line exceed the box by one tolerance; the second one absorbs
    // rounding.
    return std::max(excess.x, excess.y) <= 2 * FitTolerance;
}

/// Finds the largest whole size that fits. Whole sizes let the labels of a screen share their rasterised glyphs.
void TextLayout::ShrinkToFit(std::string_view text, const TextStyle& style) {
    float fitting = *style.minSize;
    if (!TrySize(text, style, fitting))
        return;
    float tooLarge = style.size;
    // From 10.5 to 24 it tries 17; if that fits, 20; if that does not, 18, and so on until the two
    // are neighbours. The fractional minimum remains the result if no whole size above it fits.
    while (std::ceil(tooLarge) - std::floor(fitting) > 1) {
        const float size = std::floor((std::floor(fitting) + std::ceil(tooLarge)) / 2);
        (TrySize(text, style, size) ? fitting : tooLarge) = size;
    }
    // The last trial may have been a size that was too large, so the fitting one is set again.
    fits = TrySize(text, style, fitting);
}

/// Keeps the longest start of the text, cut where a character begins, that fits with the ellipsis after it.
void TextLayout::Ellipsize(std::string_view text, const TextStyle& style) {
    // No character is narrower than a tenth of the size: what lies beyond so many is never shaped, however long.
    const auto most = static_cast<std::size_t>(std::max(box.Size().x, 0.0f) / (0.1f * fontSize)) + 1;
    std::vector<std::size_t> cuts;
    // Bytes of the form 10xxxxxx continue a character: "añb" can be cut at 0, 1 and 3, but not at
    // 2.
    for (std::size_t at = 0; at < text.size() && cuts.size() < most; ++at)
        if ((text[at] & 0xC0) != 0x80)
            cuts.push_back(at);
    const auto shortened = [text](std::size_t length) {
        std::string_view kept = text.substr(0, length);
        while (!kept.empty() && kept.back() == ' ')
            kept.remove_suffix(1);
        return std::string(kept) + "…";
    };
    // Halves the range rather than trying every cut, which relies on longer starts not fitting
    // once a shorter one fails.
    const auto tooLong = std::ranges::partition_point(
        cuts, [&](std::size_t length) { return TrySize(shortened(length), style, fontSize); });
    // The search ends on any trial, so the chosen one is set again. If no cut fits, the ellipsis
    // stands alone.
    TrySize(shortened(tooLong == cuts.begin() ? 0 : *std::prev(tooLong)), style, fontSize);
}

/// The left end of the line's baseline.
Vector2 TextLayout::LineOrigin(std::size_t line) const {
    // Each line is aligned by its own width, but all share the height of the whole text.
    const Vector2 size{paragraph->lines[line].width * fontSize, Size().y};
    const Vector2 corner = box.min + (box.Size() - size) * pivot;
    // The first baseline lies 0.6 + 0.34 = 0.94 sizes below the top, and each further one a line
    // spacing lower.
    const float drop = Paragraph::LineHeight / 2 + BaselineDrop + line * paragraph->lineSpacing;
    return {corner.x, corner.y + size.y - drop * fontSize};
}

void TextLayout::DrawGlyphs(DrawList& list, const Affine& toScreen, Color color, float spread) const {
    Affine glyphToScreen{toScreen.xAxis * fontSize, toScreen.yAxis * fontSize};
    for (std::size_t line = 0; line < LineCount(); ++line) {
        const Vector2 origin = LineOrigin(line);
        for (const auto& [glyph, position, isBold] : paragraph->lines[line].glyphs) {
            glyphToScreen.origin = toScreen.Point(origin + position * fontSize);
            // Bold adds to the outline's spread, so an outline is as wide around bold glyphs as
            // around others.
            glyph->Draw(list, glyphToScreen, color, isBold ? spread + BoldSpread : spread);
        }
    }
}

} // namespace Engine
