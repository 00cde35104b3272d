#pragma once

#include "engine/Graphics/DrawList.h"
#include "engine/Text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct Paragraph;

/// A text set in a box, in the current `Writing`.
///
/// Any bytes make a text. "<b>" and "</b>" enclose a heavier part; everything else is shown as it stands.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The room that the text takes at the style's full size when it may be `maxWidth` wide.
    static Vector2 Measure(std::string_view text, const TextStyle& style, std::optional<float> maxWidth = {});

    /// The size in use, after automatic sizing.
    float FontSize() const { return fontSize; }
    Vector2 Size() const;
    std::size_t LineCount() const;

    /// The index of the text at which each line starts.
    std::vector<std::size_t> LineStarts() const;

    /// The rectangle that the lines take in the box, whose space it is in.
    Rect Bounds() const;

    /// Whether the text stays inside its box without a word being broken.
    bool Fits() const { return fits; }

    /// The characters that no face can draw.
    const std::string& MissingCharacters() const;

    /// The caret before the byte `index` of the text: a rectangle without width, as high as its line.
    Rect CaretAt(std::size_t index) const;

    /// The index of the caret that is nearest to a point.
    std::size_t IndexAt(Vector2 point) const;

    void Draw(DrawList& list, const Affine& toScreen, Color color, const TextOutline& outline = {}) const;

private:
    bool TrySize(std::string_view text, const TextStyle& style, float size);
    void ShrinkToFit(std::string_view text, const TextStyle& style);
    void Ellipsize(std::string_view text, const TextStyle& style);
    Vector2 LineOrigin(std::size_t line) const;
    void DrawGlyphs(DrawList& list, const Affine& toScreen, Color color, float spread) const;

    std::shared_ptr<const Paragraph> paragraph;
    Rect box;
    Vector2 pivot;
    float fontSize = 0;
    bool fits = false;
};

/// The point of a box that an alignment names, from (0, 0) at the bottom left to (1, 1) at the top right.
Vector2 PivotOf(TextAlignment alignment);

} // namespace Engine
