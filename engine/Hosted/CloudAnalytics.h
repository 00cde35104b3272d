#pragma once

#include "engine/Base/TextMap.h"

#include <string>
#include <string_view>

namespace Engine {

struct CloudAnalyticsOptions {
    std::string projectId = "default";

    /// Raises an `AssetError`, under that name, for a text that is not the options.
    static CloudAnalyticsOptions FromJson(std::string_view json, std::string assetName);
};

/// Keeps analytics events in `analytics.jsonl`. Nothing leaves the device.
class CloudAnalytics {
public:
    static CloudAnalytics& Current();

    void CreateApp(CloudAnalyticsOptions appOptions) { options = std::move(appOptions); }

    /// Events are dropped until this is switched on.
    void SetCollectionEnabled(bool isOn) { isCollecting = isOn; }
    void SetUserId(std::string id) { userId = std::move(id); }

    void LogEvent(const std::string& name, const TextMap& parameters) const;

private:
    CloudAnalyticsOptions options;
    std::string userId;
    bool isCollecting = false;
};

/// What the game allows the engine to record of its own accord. On a desktop the engine records nothing either way.
struct UsageStatistics {
    static UsageStatistics& Current();

    bool isEnabled = true;
    bool collectsDeviceStatistics = true;
    bool limitsUserTracking = false;
    bool reportsPerformance = true;
    bool initializesOnStartup = true;
};

} // namespace Engine
