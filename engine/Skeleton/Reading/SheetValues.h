#pragma once

#include "engine/Base/JsonNode.h"
#include "engine/Skeleton/Keys.h"

#include <initializer_list>

/// Reads the plain values of a skeleton file, and turns them from the sheet's terms into the world's.
namespace Engine::SheetValues {

/// Fails on a member that is not listed, which is most likely a misspelling.
void AllowOnly(const JsonNode& object, std::initializer_list<std::string_view> names);

/// The items of a list that has from `least` to `most` of them.
std::vector<JsonNode> Row(const JsonNode& list, std::size_t least, std::size_t most);

/// The items or members of a member that may be absent.
std::vector<JsonNode> ItemsOf(const JsonNode& object, std::string_view name);
std::vector<std::pair<std::string, JsonNode>> MembersOf(const JsonNode& object, std::string_view name);

float Time(const JsonNode& node, float earliest = 0);
float Angle(const JsonNode& node);
Vector2 Point(const JsonNode& x, const JsonNode& y);
Vector2 Point(const JsonNode& pair);
Vector2 Scale(const JsonNode& x, const JsonNode& y);
Color Tint(const JsonNode& node);
KeyEasing Easing(const JsonNode& node);

} // namespace Engine::SheetValues
