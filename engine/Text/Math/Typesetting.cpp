#include "engine/Text/Math/Typesetting.h"

#include "engine/Localization/Writing.h"
#include "engine/Text/Math/Signs.h"
#include "engine/Text/Shaping/Paragraph.h"
#include "engine/Text/Shaping/Utf8.h"

#include <algorithm>

namespace Engine {
namespace {

using namespace MathMarkup;

constexpr float SpaceWidth = 0.2f;
constexpr float DigitBearing = 0.046f;

constexpr float FractionScale = 0.82f;
constexpr float FractionGap = 0.16f;
constexpr float BarOverhang = 0.07f;
constexpr float FractionBearing = 0.08f;

constexpr float ExponentScale = 0.62f;
/// Enough that an exponent stands clear even of a base with little room on its right, such as a 1.
constexpr float ExponentBearing = 0.08f;

/// From the top of a base down to the baseline of its exponent.
constexpr float ExponentDrop = 0.26f;

constexpr float IndexScale = 0.5f;
constexpr float IndexRise = 0.15f;

/// How far into the root sign the index reaches.
constexpr float IndexOverlap = 0.33f;
constexpr float RadicandGap = 0.17f;
constexpr float RadicandBearing = 0.04f;

constexpr float ParenthesisReach = 0.08f;

MathBox SetCharacter(char32_t character) {
    const auto paragraph = Paragraph::Shape(Utf8::Encode(character), {});
    MathBox box{.width = paragraph->width, .top = MathBox::DigitHeight, .missing = paragraph->missing};
    for (const Paragraph::PlacedGlyph& placed : paragraph->lines.front().glyphs)
        box.marks.push_back({placed.glyph, placed.position});
    return box;
}

/// The face leaves so much more room around a 4 than around a 1 that 144 could be taken for two numbers.
MathBox SetDigit(char32_t digit) {
    MathBox box = SetCharacter(digit);
    MathBox::Mark& mark = box.marks.at(0);
    const Rect ink = std::get<const Glyph*>(mark.shape)->Ink();
    mark.position.x = DigitBearing - ink.min.x;
    box.width = ink.Size().x + 2 * DigitBearing;
    return box;
}

MathBox Set(const Symbol& symbol) {
    if (auto sign = MathSigns::Operator(symbol.character))
        return std::move(*sign);
    const bool isDigit = symbol.character >= U'0' && symbol.character <= U'9';
    const bool isWestern = !Writing::Current().usesEasternArabicDigits;
    return isDigit && isWestern ? SetDigit(symbol.character) : SetCharacter(symbol.character);
}

MathBox Set(const Space&) {
    return {.width = SpaceWidth};
}

MathBox Set(const Group& group) {
    return Typeset(group.content);
}

/// A part that is empty, or holds only a low sign, still takes the height of a digit.
MathBox SetPart(const Row& row, float scale) {
    MathBox box = Typeset(row);
    box.top = std::max(box.top, MathBox::DigitHeight);
    return box.Scaled(scale);
}

MathBox Set(const Fraction& fraction) {
    const MathBox numerator = SetPart(fraction.numerator, FractionScale);
    const MathBox denominator = SetPart(fraction.denominator, FractionScale);
    const float barWidth = std::max(numerator.width, denominator.width) + 2 * BarOverhang;
    MathBox box{.width = barWidth + 2 * FractionBearing};
    box.Place(numerator, {(box.width - numerator.width) / 2, MathBox::Axis + FractionGap - numerator.bottom});
    box.Place(MathSigns::Bar(barWidth), {FractionBearing, MathBox::Axis});
    box.Place(denominator, {(box.width - denominator.width) / 2, MathBox::Axis - FractionGap - denominator.top});
    return box;
}

MathBox Set(const Root& root) {
    const MathBox radicand = SetPart(root.radicand, 1);
    const MathBox index = Typeset(root.index).Scaled(IndexScale);
    const float left = std::max(index.width - IndexOverlap, 0.0f);
    const float indexBaseline = radicand.bottom + MathSigns::RadicalHookHeight + IndexRise - index.bottom;
    const float barWidth = radicand.width + RadicandBearing;
    MathBox box;
    box.Place(index, {left + IndexOverlap - index.width, indexBaseline});
    box.Place(MathSigns::Radical(barWidth, radicand.bottom, radicand.top + RadicandGap), {left, 0});
    box.Place(radicand, {left + MathSigns::RadicalWidth + RadicandBearing, 0});
    return box;
}

MathBox Set(const Exponent& exponent) {
    MathBox box{.width = ExponentBearing};
    box.Append(Typeset(exponent.content).Scaled(ExponentScale));
    return box;
}

MathBox Inked(MathBox box, const Node& node) {
    if (node.isHidden)
        box.marks.clear();
    for (MathBox::Mark& mark : box.marks)
        mark.color = mark.color ? mark.color : node.color;
    return box;
}

bool IsSymbol(const Node& node, char32_t character) {
    const auto* symbol = std::get_if<Symbol>(&node.shape);
    return symbol && symbol->character == character;
}

/// Sets the nodes of a row side by side. What follows an opening parenthesis is kept apart until its height is known.
class RowSetter {
public:
    MathBox SetRow(const Row& row) && {
        for (const Node& node : row)
            Add(node);
        while (levels.size() > 1)
            Close(nullptr);
        return std::move(levels.front().content);
    }

private:
    struct Level {
        const Node* opening = nullptr;
        MathBox content;
    };

    void Add(const Node& node) {
        // Problems pad some of their signs with two spaces on one side; a book spaces them evenly.
        const bool isSpace = std::holds_alternative<Space>(node.shape);
        if (std::exchange(followsSpace, isSpace) && isSpace)
            return;
        if (IsSymbol(node, U'('))
            Open(node);
        else if (IsSymbol(node, U')'))
            Close(&node);
        else
            Append(node, std::visit([](const auto& shape) { return Set(shape); }, node.shape));
    }

    void Append(const Node& node, MathBox box) {
        const bool isExponent = std::holds_alternative<Exponent>(node.shape);
        const float rise = isExponent ? std::max(baseTop, MathBox::DigitHeight) - ExponentDrop - box.bottom : 0;
        baseTop = box.top;
        levels.back().content.Append(Inked(std::move(box), node), rise);
    }

    void Open(const Node& opening) {
        levels.push_back({&opening});
        baseTop = 0;
    }

    /// Either parenthesis may be missing.
    void Close(const Node* closing) {
        Level inner;
        if (levels.size() > 1) {
            inner = std::move(levels.back());
            levels.pop_back();
        }
        const float bottom = inner.content.bottom - ParenthesisReach;
        const float top = std::max(inner.content.top, MathBox::DigitHeight + ParenthesisReach);
        if (inner.opening)
            Append(*inner.opening, MathSigns::Parenthesis(true, bottom, top));
        levels.back().content.Append(inner.content);
        if (closing)
            Append(*closing, MathSigns::Parenthesis(false, bottom, top));
    }

    std::vector<Level> levels{1};
    float baseTop = 0;
    bool followsSpace = false;
};

} // namespace

MathBox Typeset(const Row& row) {
    return RowSetter().SetRow(row);
}

} // namespace Engine
