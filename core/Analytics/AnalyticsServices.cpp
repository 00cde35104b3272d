/*
 * Delivers events to the backends: the composite passes the same bag to each service in the order
 * of its list, so they all see one "CustomEventId", while the others write to the log or forward
 * to crash reporting. The install identifier and the switch for the engine's own statistics stand
 * apart from that path.
 */
#include "core/Analytics/AnalyticsServices.h"

#include "core/System/Extensions/DateTimeExtensions.h"
#include "core/System/Extensions/DictionaryExtensions.h"
#include "engine/Base/Log.h"
#include "engine/Device/Application.h"
#include "engine/Hosted/CloudAnalytics.h"
#include "engine/Hosted/CrashReporting.h"

namespace Ondrel::Core::Analytics {

void AnalyticsServices::TrackEvent(const std::string& eventName, const AnalyticsEventProperties& properties) {
    for (const auto& service : services)
        service->TrackEvent(eventName, properties);
}

void DebugLogAnalyticsService::TrackEvent(const std::string& eventName, const AnalyticsEventProperties& properties) {
    Log::Info("[{}] [{}]: {}", DateTimeExtensions::ToISOString(Clock::UtcNow()), eventName,
              DictionaryExtensions::DumpToString(properties.ToDictionary()));
}

void CrashReportingAnalyticsService::TrackEvent(const std::string& eventName,
                                                const AnalyticsEventProperties& properties) {
    CrashReporting::TrackEvent(eventName, properties.ToDictionary());
}

Task<ApplicationInstallId> CrashReportingExtensions::GetInstallId() {
    // An editor returns before crash reporting is asked at all.
    if (Application::Current().isEditor)
        co_return {};
    const std::optional<Guid> installId = co_await CrashReporting::GetInstallId();
    co_return {installId.value_or(Guid())};
}

void EngineAnalytics::Disable() {
    // The whole settings object is replaced, not merged. The tracking limit is the one flag set to
    // true, because it restricts where the others permit.
    UsageStatistics::Current() = {
        .isEnabled = false,
        .collectsDeviceStatistics = false,
        .limitsUserTracking = true,
        .reportsPerformance = false,
        .initializesOnStartup = false,
    };
}

} // namespace Ondrel::Core::Analytics
