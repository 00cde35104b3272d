#pragma once

#include "core/Analytics/IAnalyticsService.h"

#include <memory>

namespace Ondrel::CloudAnalytics {

/// The backend that hands events to the engine's cloud analytics.
class CloudAnalyticsService final : public Core::Analytics::IAnalyticsService,
                                    public Core::IHostedService,
                                    public std::enable_shared_from_this<CloudAnalyticsService> {
public:
    CloudAnalyticsService(Core::BuildInfo buildInfo, Core::ApplicationInfo applicationInfo)
        : buildInfo(std::move(buildInfo)), applicationInfo(applicationInfo) {}

    /// Enters the two option files of `config/` in the catalogue, where `StartAsync` looks for them.
    static void AddOptionsToCatalogue();

    void TrackEvent(const std::string& eventName, const Core::Analytics::AnalyticsEventProperties& properties) override;

    /// Never fails: an error is logged, and the game goes on without this backend.
    Task<> StartAsync(CancellationToken) override;
    Task<> StopAsync(CancellationToken) override { return Task<>::Completed(); }

private:
    Task<> Initialize();
    Task<> CreateAppFromJson();

    Core::BuildInfo buildInfo;
    Core::ApplicationInfo applicationInfo;
};

} // namespace Ondrel::CloudAnalytics
