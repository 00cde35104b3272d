#include "engine/Text/Math/Markup.h"

#include "engine/Text/Shaping/Utf8.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Engine::MathMarkup {
namespace {

// Both are far beyond any real problem. They bound the time and the stack that a malformed one can take.
constexpr std::size_t MaxMarkupBytes = 2000;
constexpr int MaxDepth = 24;

bool IsCommandLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

std::optional<Color> ParseColor(std::string_view name) {
    if (name.size() != std::string_view("#RRGGBB").size() || !name.starts_with('#'))
        return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = name.data() + name.size();
    return std::from_chars(name.data() + 1, end, rgb, 16).ptr == end ? std::optional(Color::Hex(rgb)) : std::nullopt;
}

class Parser {
public:
    explicit Parser(std::string_view markup) : rest(markup.substr(0, MaxMarkupBytes)) {}

    /// Reads up to and including `closer`, or to the end.
    Row ReadRow(std::optional<char> closer) {
        Row row;
        Ink ink;
        while (!rest.empty() && !(closer && Skip(*closer))) {
            if (auto node = ReadNode(ink))
                row.push_back(std::move(*node));
        }
        return row;
    }

private:
    /// What the colour commands of a row have said so far.
    struct Ink {
        std::optional<Color> color;
        bool hidesNext = false;
    };

    /// Always moves on, but gives nothing for markup that takes no room.
    std::optional<Node> ReadNode(Ink& ink) {
        ++depth;
        auto shape = ReadShape(ink);
        --depth;
        if (!shape)
            return std::nullopt;
        const bool isHidden = !std::holds_alternative<Space>(*shape) && std::exchange(ink.hidesNext, false);
        return Node{std::move(*shape), ink.color, isHidden};
    }

    std::optional<Node::Shape> ReadShape(Ink& ink) {
        switch (const char32_t character = Utf8::Take(rest)) {
        case U'\\': return ReadCommand(ink);
        case U'{': return depth < MaxDepth ? Group{ReadRow('}')} : Group{};
        case U'}': return std::nullopt;
        case U'^': return Exponent{ReadArgument()};
        case U'-': return Symbol{U'−'};
        default: return character <= U' ' ? Node::Shape(Space{}) : Symbol{character};
        }
    }

    /// "\(", "\)" and "\rubik" change nothing, as all is mathematics in one font. So they may be nested or missing.
    std::optional<Node::Shape> ReadCommand(Ink& ink) {
        if (Skip(':') || Skip(' '))
            return Space{};
        if (Skip('(') || Skip(')'))
            return std::nullopt;
        const std::string_view name = TakeWhile(IsCommandLetter);
        if (name == "equal")
            return Symbol{U'='};
        SkipBlanks();
        if (name == "frac")
            return Fraction{ReadArgument(), ReadArgument()};
        if (name == "sqrt")
            return Root{depth < MaxDepth && Skip('[') ? ReadRow(']') : Row{}, ReadArgument()};
        if (name == "color" && Skip('{'))
            ReadColor(ink);
        return std::nullopt;
    }

    void ReadColor(Ink& ink) {
        const std::string_view name = TakeWhile([](char character) { return character != '}'; });
        Skip('}');
        if (name == "transparent")
            ink.hidesNext = true;
        else if (const auto color = ParseColor(name))
            ink.color = color;
    }

    /// A group, or else a single token.
    Row ReadArgument() {
        SkipBlanks();
        Row argument;
        Ink ink;
        while (argument.empty() && depth < MaxDepth && !rest.empty() && !rest.starts_with('}')) {
            if (auto node = ReadNode(ink))
                argument.push_back(std::move(*node));
        }
        return argument;
    }

    bool Skip(char character) {
        const bool isThere = rest.starts_with(character);
        rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    void SkipBlanks() {
        TakeWhile([](char character) { return character == ' '; });
    }

    std::string_view TakeWhile(bool (*belongs)(char)) {
        const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    int depth = 0;
};

} // namespace

Row Parse(std::string_view markup) {
    return Parser(markup).ReadRow(std::nullopt);
}

} // namespace Engine::MathMarkup
