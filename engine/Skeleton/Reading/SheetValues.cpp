/*
 * Checks and converts single values of a skeleton file, with failures reported at the node
 * concerned. Lengths go from sprite units to world units, and the vertical axis is flipped.
 * RigReader and the clip reader both take their points and colours from here, so the two agree on
 * the space they fill.
 */
#include "engine/Skeleton/Reading/SheetValues.h"

#include "engine/Graphics/Sprite.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>

namespace Engine::SheetValues {

namespace {

/// Nothing that is drawn comes near this, and numbers within it can be squared safely.
constexpr float LargestNumber = 1e6f;

float Bounded(const JsonNode& node) {
    const float number = node.Number();
    if (std::abs(number) > LargestNumber)
        node.Fail("the number is too large");
    return number;
}

} // namespace

void AllowOnly(const JsonNode& object, std::initializer_list<std::string_view> names) {
    for (const auto& [name, member] : object.Members())
        if (std::ranges::find(names, name) == names.end())
            member.Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
}

std::vector<JsonNode> Row(const JsonNode& list, std::size_t least, std::size_t most) {
    std::vector<JsonNode> items = list.Items();
    if (items.size() < least || items.size() > most)
        list.Fail(least == most ? fmt::format("expected {} items", least)
                                : fmt::format("expected {} to {} items", least, most));
    return items;
}

std::vector<JsonNode> ItemsOf(const JsonNode& object, std::string_view name) {
    return object.Find(name) ? object[name].Items() : std::vector<JsonNode>{};
}

std::vector<std::pair<std::string, JsonNode>> MembersOf(const JsonNode& object, std::string_view name) {
    if (const auto member = object.Find(name))
        return member->Members();
    return {};
}

float Time(const JsonNode& node, float earliest) {
    const float time = Bounded(node);
    // Passing the previous key's time as `earliest` keeps a list of keys in order; an equal time
    // is allowed.
    if (time < earliest)
        node.Fail(fmt::format("expected a time of {} or later", earliest));
    return time;
}

float Angle(const JsonNode& node) {
    // Point() flips the vertical axis, which reverses the sense of a turn, so the sign changes
    // here too.
    return -Bounded(node);
}

Vector2 Point(const JsonNode& x, const JsonNode& y) {
    return Vector2{Bounded(x), -Bounded(y)} / SpriteUnitsPerWorldUnit;
}

Vector2 Point(const JsonNode& pair) {
    const std::vector<JsonNode> numbers = Row(pair, 2, 2);
    return Point(numbers[0], numbers[1]);
}

Vector2 Scale(const JsonNode& x, const JsonNode& y) {
    // Scales are ratios, so they are neither flipped nor divided by the units.
    return {Bounded(x), Bounded(y)};
}

Color Tint(const JsonNode& node) {
    constexpr std::string_view Opaque = "#RRGGBB";
    constexpr std::string_view WithAlpha = "#RRGGBBAA";
    std::string text = node.Text();
    // Six digits mean full opacity, so both forms are parsed as eight.
    if (text.size() == Opaque.size())
        text += "FF";

    std::uint32_t rgba = 0;
    const char* const end = text.data() + text.size();
    // The size is tested first, so text[0] exists when it is read. Parsing stops at the first
    // character that is no hex digit, so anything short of the end means a bad one.
    if (text.size() != WithAlpha.size() || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end)
        node.Fail(fmt::format("expected {} or {}", Opaque, WithAlpha));
    // The lowest byte is the alpha: "#FF800080" gives the colour 0xFF8000 and an alpha of 128 /
    // 255, about 0.5.
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 0xFF);
}

KeyEasing Easing(const JsonNode& node) {
    using enum KeyEasing;
    static const std::map<std::string, KeyEasing> Easings{{"linear", Linear}, {"in", In},     {"out", Out},
                                                          {"smooth", Smooth}, {"back", Back}, {"hold", Hold}};
    const auto found = Easings.find(node.Text());
    if (found == Easings.end())
        node.Fail("expected an easing: linear, in, out, smooth, back or hold");
    return found->second;
}

} // namespace Engine::SheetValues
