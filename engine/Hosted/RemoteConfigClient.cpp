/*
 * Keeps one current set of settings, which starts from the cached answer of an earlier run and is
 * replaced whenever a fetch is answered. A fetch turns its attributes into text, posts it through
 * `PlatformServices`, and has the answer given to `Accept`, which also rewrites the cache. Without
 * an endpoint the cache is neither read nor written, and the settings stay at their defaults.
 */
#include "engine/Hosted/RemoteConfigClient.h"

#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Device/Device.h"
#include "engine/Hosted/DataFiles.h"
#include "engine/Hosted/PlatformServices.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr const char* CacheFile = "remote-config.json";

RuntimeConfig ReadCache() {
    const auto cached = DataFiles::Read(CacheFile);
    try {
        return cached ? RuntimeConfig(JsonNode::Parse(*cached, CacheFile), ConfigOrigin::Cached) : RuntimeConfig();
    } catch (const AssetError& error) {
        // A cache of the wrong shape counts as no cache, so it cannot keep the client from being
        // constructed.
        Log::Warning("The remote settings of the last run are passed over: {}", error.what());
        return {};
    }
}

} // namespace

RemoteConfigClient& RemoteConfigClient::Current() {
    return ProcessWide<RemoteConfigClient>();
}

RemoteConfigClient::RemoteConfigClient() : config(PlatformServices::HasEndpoint() ? ReadCache() : RuntimeConfig()) {}

bool RemoteConfigClient::CheckForInternetConnection() {
    return !PlatformServices::HasEndpoint() || Device::Current().isNetworkReachable;
}

Task<RuntimeConfig> RemoteConfigClient::Fetch(const nlohmann::ordered_json& userAttributes,
                                              const nlohmann::ordered_json& appAttributes) {
    // The text is built before any suspension, so the attributes need to live only until this call
    // returns.
    return Send(DataFiles::ToText(
        {{"userId", userId}, {"environmentId", environmentId}, {"user", userAttributes}, {"app", appAttributes}}));
}

Task<RuntimeConfig> RemoteConfigClient::Send(std::string request) {
    // The callback and the return both use `this` after the suspension, so the client must outlive
    // the task.
    if (PlatformServices::HasEndpoint())
        co_await PlatformServices::Current().Call("/v1/config", std::move(request),
                                                  [this](const JsonNode& answer) { Accept(answer); });
    co_return config;
}

void RemoteConfigClient::Accept(const JsonNode& answer) {
    // The constructor raises its `AssetError` before the assignment, so a malformed answer changes
    // neither the settings nor the cache.
    config = RuntimeConfig(answer, ConfigOrigin::Remote);
    DataFiles::Replace(CacheFile, DataFiles::ToText(answer.Value()));
}

} // namespace Engine
