#pragma once

#include "core/Analytics/IAnalyticsService.h"

#include <memory>
#include <vector>

namespace Ondrel::Core::Analytics {

/// Hands every event to each backend in turn. A backend that fails stops the walk, and the caller gets its error.
class AnalyticsServices final : public IAnalyticsService {
public:
    explicit AnalyticsServices(std::vector<std::shared_ptr<IAnalyticsService>> services)
        : services(std::move(services)) {}

    void TrackEvent(const std::string& eventName, const AnalyticsEventProperties& properties) override;

private:
    std::vector<std::shared_ptr<IAnalyticsService>> services;
};

class DebugLogAnalyticsService final : public IAnalyticsService {
public:
    void TrackEvent(const std::string& eventName, const AnalyticsEventProperties& properties) override;
};

class CrashReportingAnalyticsService final : public IAnalyticsService {
public:
    void TrackEvent(const std::string& eventName, const AnalyticsEventProperties& properties) override;
};

namespace CrashReportingExtensions {

/// All zeros in an editor, and where the crash reporting has none.
Task<ApplicationInstallId> GetInstallId();

} // namespace CrashReportingExtensions

namespace EngineAnalytics {

/// Forbids the engine to record anything of its own accord.
void Disable();

} // namespace EngineAnalytics
} // namespace Ondrel::Core::Analytics
