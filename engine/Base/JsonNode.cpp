#include "engine/Base/JsonNode.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Engine {

struct JsonNode::Document {
    std::string fileName;
    nlohmann::ordered_json root;
};

JsonNode::JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string place)
    : document(std::move(document)), value(&value), place(std::move(place)) {}

JsonNode JsonNode::Load(const std::filesystem::path& file) {
    return Parse(Files::Read(file), file.string());
}

JsonNode JsonNode::Parse(std::string_view text, std::string fileName) {
    // Copying an ordered object recurses, so a file nested without end would overflow the stack.
    constexpr int MaxDepth = 64;
    const auto document = std::make_shared<Document>(std::move(fileName));
    const auto checkDepth = [&](int depth, auto, auto&) {
        return depth <= MaxDepth ? true : throw AssetError(document->fileName, {}, "nested too deeply");
    };
    try {
        document->root = nlohmann::ordered_json::parse(text, checkDepth);
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(document->fileName, {}, error.what());
    }
    return {document, document->root, {}};
}

JsonNode JsonNode::operator[](std::string_view name) const {
    if (auto member = Find(name))
        return *std::move(member);
    Fail(fmt::format("\"{}\" is missing", name));
}

std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
    Expect(value->is_object(), "an object");
    const auto member = value->find(name);
    return member == value->end() ? std::nullopt : std::optional(Child(*member, name));
}

std::vector<JsonNode> JsonNode::Items() const {
    Expect(IsArray(), "a list");
    std::vector<JsonNode> items;
    for (const auto& item : *value)
        items.push_back(Child(item, std::to_string(items.size())));
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    Expect(value->is_object(), "an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& [name, member] : value->items())
        members.emplace_back(name, Child(member, name));
    return members;
}

std::string JsonNode::Text() const {
    Expect(IsText(), "a text");
    return value->get<std::string>();
}

float JsonNode::Number() const {
    Expect(value->is_number() && std::abs(value->get<double>()) <= std::numeric_limits<float>::max(), "a number");
    return value->get<float>();
}

int JsonNode::Integer() const {
    Expect(value->is_number_integer() && std::abs(value->get<double>()) <= std::numeric_limits<int>::max(),
           "a whole number");
    return value->get<int>();
}

bool JsonNode::Flag() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

bool JsonNode::IsNull() const {
    return value->is_null();
}

bool JsonNode::IsText() const {
    return value->is_string();
}

bool JsonNode::IsArray() const {
    return value->is_array();
}

void JsonNode::Fail(std::string_view problem) const {
    throw AssetError(document->fileName, place, problem);
}

JsonNode JsonNode::Child(const nlohmann::ordered_json& child, std::string_view step) const {
    return {document, child, fmt::format("{}/{}", place, step)};
}

void JsonNode::Expect(bool isMet, std::string_view kind) const {
    if (!isMet)
        Fail(fmt::format("expected {}", kind));
}

} // namespace Engine
