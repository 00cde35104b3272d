#pragma once

#include "engine/Base/Names.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A value in an authored JSON file. Whatever is wrong with it raises an `AssetError` that names the file and the
/// place.
class JsonNode {
public:
    static JsonNode Load(const std::filesystem::path& file);
    static JsonNode Parse(std::string_view text, std::string fileName);

    /// A member that must be there.
    JsonNode operator[](std::string_view name) const;

    /// A member that may be absent.
    std::optional<JsonNode> Find(std::string_view name) const;

    std::vector<JsonNode> Items() const;

    /// The members of an object, in the file's order.
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    std::string Text() const;
    float Number() const;
    int Integer() const;
    bool Flag() const;

    /// A member of the enumeration, by its name.
    template <ScopedEnum E>
    E Enum() const {
        if (const std::optional<E> member = ParseEnum<E>(Text()))
            return *member;
        Fail("\"" + Text() + "\" is no " + ShortTypeName(typeid(E)));
    }

    bool IsNull() const;
    bool IsText() const;
    bool IsArray() const;

    /// The value itself, unchecked.
    const nlohmann::ordered_json& Value() const { return *value; }

    /// Raises the error for a problem that only the caller can see.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string place);
    JsonNode Child(const nlohmann::ordered_json& child, std::string_view step) const;
    void Expect(bool isMet, std::string_view kind) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;
    std::string place;
};

} // namespace Engine
