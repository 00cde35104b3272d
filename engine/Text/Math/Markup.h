#pragma once

#include "engine/Base/Color.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

/// The tree of a math text.
namespace Engine::MathMarkup {

struct Node;
using Row = std::vector<Node>;

struct Symbol {
    char32_t character;
};

struct Space {};

struct Group {
    Row content;
};

struct Fraction {
    Row numerator;
    Row denominator;
};

struct Root {
    Row index;
    Row radicand;
};

/// It belongs to whatever stands before it in its row.
struct Exponent {
    Row content;
};

struct Node {
    using Shape = std::variant<Symbol, Space, Group, Fraction, Root, Exponent>;

    Shape shape;

    /// Without one it has the colour of what it stands in.
    std::optional<Color> color;

    /// A hidden node keeps its room.
    bool isHidden = false;
};

/// Reads any text, and makes what it can of a malformed one. The markup is described in docs/text.md.
Row Parse(std::string_view markup);

} // namespace Engine::MathMarkup
