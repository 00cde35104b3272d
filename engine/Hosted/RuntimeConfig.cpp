/*
 * Checks the outer shape of an answer when it is constructed, but the type of a setting only when
 * that setting is read. The typed getters share `ReadOr`, which falls back to the caller's
 * default.
 */
#include "engine/Hosted/RuntimeConfig.h"

#include "engine/Base/Errors.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

template <class T>
T ReadOr(const std::optional<JsonNode>& setting, T (JsonNode::*read)() const, const T& defaultValue) {
    try {
        // The reader raises an `AssetError` for another type: `GetInt` with default 3 gives 3 for
        // a setting that holds "five".
        return setting ? (*setting.*read)() : defaultValue;
    } catch (const AssetError&) {
        return defaultValue;
    }
}

} // namespace

// An empty object rather than null lets lookups and `Content` work without a special case.
RuntimeConfig::RuntimeConfig() : origin(ConfigOrigin::Default), settings(JsonNode::Parse("{}", "the defaults")) {}

RuntimeConfig::RuntimeConfig(const JsonNode& answer, ConfigOrigin origin)
    : origin(origin),
      environmentId(answer["environmentId"].Text()),
      assignmentId(answer["assignmentId"].Text()),
      settings(answer["settings"]) {
    for (const auto& [key, value] : settings.Members())
        keys.push_back(key);
}

bool RuntimeConfig::GetBool(std::string_view key, bool defaultValue) const {
    return ReadOr(settings.Find(key), &JsonNode::Flag, defaultValue);
}

int RuntimeConfig::GetInt(std::string_view key, int defaultValue) const {
    return ReadOr(settings.Find(key), &JsonNode::Integer, defaultValue);
}

std::string RuntimeConfig::GetString(std::string_view key, const std::string& defaultValue) const {
    return ReadOr(settings.Find(key), &JsonNode::Text, defaultValue);
}

std::string RuntimeConfig::GetJson(std::string_view key, const std::string& defaultValue) const {
    const auto setting = settings.Find(key);
    // A string setting keeps its JSON quotes here, unlike in `GetString`. The default is returned
    // as given.
    return setting ? setting->Value().dump() : defaultValue;
}

} // namespace Engine
