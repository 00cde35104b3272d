#pragma once

#include "engine/Async/Task.h"
#include "engine/Hosted/RuntimeConfig.h"

#include <string>

namespace Engine {

/// Fetches the remote settings over the platform services, and remembers the last answer for the next run.
class RemoteConfigClient {
public:
    static RemoteConfigClient& Current();

    /// Starts with the answer of an earlier run, if the build has an endpoint and there is one.
    RemoteConfigClient();

    /// Whether a fetch is worth trying. It contacts nobody, and so never holds up a frame.
    static bool CheckForInternetConnection();

    void SetCustomUserId(std::string id) { userId = std::move(id); }
    void SetEnvironmentId(std::string id) { environmentId = std::move(id); }

    const RuntimeConfig& AppConfig() const { return config; }

    /// Gives the new `AppConfig`; without an endpoint, the defaults at once. The attributes are JSON objects.
    ///
    /// A failure is a `RequestFailedError`, and leaves the settings as they were.
    Task<RuntimeConfig> Fetch(const nlohmann::ordered_json& userAttributes,
                              const nlohmann::ordered_json& appAttributes);

private:
    Task<RuntimeConfig> Send(std::string request);
    void Accept(const JsonNode& answer);

    std::string userId;
    std::string environmentId;
    RuntimeConfig config;
};

} // namespace Engine
