#pragma once

#include "engine/Base/JsonNode.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ConfigOrigin { Default, Cached, Remote };

/// One set of remote settings. A read gives its default for a key that is absent or holds another type.
class RuntimeConfig {
public:
    /// Without any settings.
    RuntimeConfig();

    /// From an answer of the service. One of another shape raises an `AssetError`.
    RuntimeConfig(const JsonNode& answer, ConfigOrigin origin);

    ConfigOrigin Origin() const { return origin; }
    const std::string& EnvironmentId() const { return environmentId; }
    const std::string& AssignmentId() const { return assignmentId; }

    bool GetBool(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, const std::string& defaultValue) const;

    /// The value as JSON text, whatever its type.
    std::string GetJson(std::string_view key, const std::string& defaultValue = "{}") const;

    /// In the order of the answer.
    const std::vector<std::string>& Keys() const { return keys; }

    /// All the settings, as one object.
    const nlohmann::ordered_json& Content() const { return settings.Value(); }

private:
    ConfigOrigin origin;
    std::string environmentId;
    std::string assignmentId;
    JsonNode settings;
    std::vector<std::string> keys;
};

} // namespace Engine
