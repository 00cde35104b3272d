#pragma once

#include "core/Analytics/IAnalyticsService.h"

namespace Ondrel::Core {

/// Reports the app's life to analytics: its opening, every change of pause and focus, and its closing.
class LifeTimeService final : public IHostedService {
public:
    LifeTimeService(Analytics::IAnalyticsService& analytics, ApplicationInfo applicationInfo, BuildInfo buildInfo)
        : applicationInfo(applicationInfo), buildInfo(std::move(buildInfo)), analytics(analytics) {}

    Task<> StartAsync(CancellationToken) override;
    Task<> StopAsync(CancellationToken) override;

private:
    ApplicationInfo applicationInfo;
    BuildInfo buildInfo;
    Analytics::IAnalyticsService& analytics;
    CompositeDisposable subscriptions;
};

} // namespace Ondrel::Core
