/*
 * Collects the view box, the ids and their frames from an SVG text in one pass of GLib's markup
 * parser, without rendering anything. `ReadTags` feeds the text to the parser, whose callbacks
 * drive an `OutlineReader`. That keeps a stack of the open elements, each with its offset on the
 * sheet, so that a frame can be placed the moment its tag opens.
 */
#include "engine/Graphics/Svg/SheetOutline.h"

#include "engine/Base/Errors.h"
#include "engine/Base/ScopeExit.h"
#include "engine/Graphics/Owned.h"

#include <fmt/core.h>
#include <glib.h>

#include <charconv>
#include <vector>

namespace Engine {
namespace {

/// The numbers that a list starts with.
std::vector<float> ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    // Commas, spaces and line breaks are skipped before each number, and the first thing that is
    // not a number ends the list. "10, 20)" gives 10 and 20, and an empty text gives an empty
    // list.
    for (float number = 0;; numbers.push_back(number)) {
        text.remove_prefix(std::min(text.find_first_not_of(", \n"), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{})
            return numbers;
        text.remove_prefix(end - text.data());
    }
}

/// How far a transform moves things, if that is all it does.
std::optional<Vector2> ReadTranslation(std::string_view transform) {
    constexpr std::string_view Opening = "translate(";
    if (transform.empty())
        return Vector2{0};
    // The first bracket to close must be the last character, so "translate(1, 2) scale(2)" is
    // turned down. With no closing bracket, `npos + 1` wraps to 0, which differs from the size
    // too.
    if (!transform.starts_with(Opening) || transform.find(')') + 1 != transform.size())
        return std::nullopt;
    std::vector<float> numbers = ReadNumbers(transform.substr(Opening.size()));
    // SVG lets the second number be left out, and it then counts as 0: "translate(5)" moves by (5,
    // 0).
    numbers.resize(2);
    return Vector2{numbers[0], numbers[1]};
}

// A view of the parser's own arrays, which end with a null pointer. It is good only during the
// callback, so whatever must last is copied out. A missing attribute reads as an empty text.
struct Tag {
    std::string_view name;
    const char** attributes;
    const char** values;

    std::string_view operator[](std::string_view attribute) const {
        for (int index = 0; attributes[index]; ++index)
            if (attributes[index] == attribute)
                return values[index];
        return {};
    }

    float Number(std::string_view attribute) const {
        const std::vector<float> numbers = ReadNumbers((*this)[attribute]);
        return numbers.empty() ? 0 : numbers.front();
    }

    bool IsFrame() const {
        const std::string_view stroke = (*this)["stroke"];
        // SVG fills a shape in black unless told otherwise but gives it no stroke, so the fill
        // must say "none" while the stroke may be absent.
        return name == "rect" && (*this)["fill"] == "none" && (stroke.empty() || stroke == "none");
    }

    Rect Area(Vector2 offset) const {
        return FromSvg(offset + Vector2{Number("x"), Number("y")}, {Number("width"), Number("height")});
    }

    Rect ViewBox() const {
        const std::vector<float> box = ReadNumbers((*this)["viewBox"]);
        // Without four numbers in `viewBox`, the root's own x, y, width and height serve instead,
        // and those that are missing count as 0.
        return box.size() == 4 ? FromSvg({box[0], box[1]}, {box[2], box[3]}) : Area({0, 0});
    }
};

class OutlineReader {
public:
    SheetOutline outline;

    // Only the root finds the stack empty. `Adopt` has to finish before the push, which may move
    // the elements and leave its reference to the parent dangling.
    void Open(const Tag& tag) {
        Element element{std::string(tag["id"]), Vector2{0}};
        if (open.empty())
            outline.viewBox = tag.ViewBox();
        else
            element.offset = Adopt(open.back(), tag);
        // Enters the id with no frame for now. If the next tag inside turns out to be a frame,
        // `Adopt` fills it in.
        if (!element.id.empty())
            outline.frames.try_emplace(element.id);
        open.push_back(std::move(element));
    }

    void Close() { open.pop_back(); }

private:
    struct Element {
        std::string id;
        std::optional<Vector2> offset;
        bool hasChildren = false;
    };

    /// Gives the child's offset on the sheet.
    std::optional<Vector2> Adopt(Element& parent, const Tag& child) {
        // Marks the parent before any return, so that a second child is not taken for the first
        // when the first has, say, a scale.
        const bool isFirst = !std::exchange(parent.hasChildren, true);
        const std::optional<Vector2> translation = ReadTranslation(child["transform"]);
        // No offset means that something other than a translation is in force. It passes to all
        // descendants, so none of them gives a frame.
        if (!parent.offset || !translation)
            return std::nullopt;
        // Offsets add up on the way down: within (5, 5), a rect with "translate(10, 0)" has (15,
        // 5). If its x and y are 2 and 3, its top left corner is (17, 8).
        const Vector2 offset = *parent.offset + *translation;
        if (isFirst && !parent.id.empty() && child.IsFrame())
            outline.frames[parent.id] = child.Area(offset);
        return offset;
    }

    std::vector<Element> open;
};

// `reader` is the pointer that `ReadTags` hands to the parser. Text and comments have no callback
// and are skipped. The parser checks that closing tags match, so `Close` has an element to pop.
constexpr GMarkupParser OutlineCallbacks{
    .start_element = [](GMarkupParseContext*, const char* name, const char** attributes, const char** values,
                        void* reader,
                        GError**) { static_cast<OutlineReader*>(reader)->Open({name, attributes, values}); },
    .end_element = [](GMarkupParseContext*, const char*, void* reader,
                      GError**) { static_cast<OutlineReader*>(reader)->Close(); }};

void ReadTags(std::string_view svg, std::string_view fileName, OutlineReader& reader) {
    const Owned<GMarkupParseContext> parser(g_markup_parse_context_new(&OutlineCallbacks, {}, &reader, nullptr),
                                            g_markup_parse_context_free);
    GError* error = nullptr;
    const ScopeExit freeError([&] { g_clear_error(&error); });
    // Ending the parse is a check of its own: it catches a text that stops with elements still
    // open.
    if (g_markup_parse_context_parse(parser.get(), svg.data(), svg.size(), &error) &&
        g_markup_parse_context_end_parse(parser.get(), &error))
        return;
    int line = 0;
    g_markup_parse_context_get_position(parser.get(), &line, nullptr);
    throw AssetError(fileName, fmt::format("line {}", line), error->message);
}

} // namespace

SheetOutline SheetOutline::Parse(std::string_view svg, std::string_view fileName) {
    OutlineReader reader;
    ReadTags(svg, fileName, reader);
    if (reader.outline.viewBox.IsEmpty())
        throw AssetError(fileName, "<svg>", "it has no view box");
    return std::move(reader.outline);
}

} // namespace Engine
