/*
 * Turns moments in the app's life into named events and sends them to the service that is passed
 * in. Pausing and focus go through TrackActionEvent and arrive as "Action", told apart by group,
 * action and source; opening, closing and installing have event names of their own. Nothing is
 * remembered between calls, so the caller measures the durations.
 */
#include "core/Analytics/AppAnalyticsExtensions.h"

#include "engine/Device/Device.h"

namespace Ondrel::Core::AppAnalyticsExtensions {
namespace {

using Analytics::AnalyticsEventProperties;
using Analytics::AnalyticsServiceExtensions::TrackEvent;

AnalyticsEventProperties ActionProperties(std::string group, std::string action, std::string source) {
    return AnalyticsEventProperties::CreateFrom(
        {{"group", std::move(group)}, {"action", std::move(action)}, {"source", std::move(source)}});
}

} // namespace

void AppOpened(IAnalyticsService& service, const ApplicationInfo& applicationInfo, const BuildInfo& buildInfo) {
    service.TrackEvent("AppOpened", AnalyticsEventProperties()
                                        .Set("installId", applicationInfo.installId.ToString())
                                        .Set("build_store", buildInfo.store)
                                        .Set("build_version", buildInfo.version.ToString())
                                        .Set("build_version_code", buildInfo.version.VersionCode()));
}

void AppClosed(IAnalyticsService& service) {
    TrackEvent(service, "AppClosed");
}

void ApplicationPaused(IAnalyticsService& service, bool paused) {
    // Resuming is sent as "Paused" as well; only the source, made from the flag, tells the two
    // apart.
    TrackActionEvent(service, "App", "Paused", InvariantText(paused));
}

void ApplicationFocused(IAnalyticsService& service, bool focused) {
    TrackActionEvent(service, "App", "Focused", InvariantText(focused));
}

void ApplicationInstalled(IAnalyticsService& service, bool isTestLab) {
    service.TrackEvent(
        "ApplicationInstalled",
        AnalyticsEventProperties().Set("isTestLab", isTestLab).Set("systemLanguage", Device::Current().Language()));
}

void TrackActionEvent(IAnalyticsService& service, std::string group, std::string action, std::string source) {
    service.TrackEvent("Action", ActionProperties(std::move(group), std::move(action), std::move(source)));
}

void TrackActionEventEnd(IAnalyticsService& service, std::string group, std::string action, std::string source,
                         float duration) {
    AnalyticsEventProperties properties = ActionProperties(std::move(group), std::move(action), std::move(source));
    // The end has the same event name as the action itself, and the "duration" property is what
    // distinguishes it.
    service.TrackEvent("Action", properties.Set("duration", duration));
}

void OnScreenOpened(IAnalyticsService& service, const std::string& eventName) {
    TrackEvent(service, eventName);
}

void OnScreenClosed(IAnalyticsService& service, const std::string& eventName, float duration) {
    service.TrackEvent(eventName, AnalyticsEventProperties().Set("duration", duration));
}

} // namespace Ondrel::Core::AppAnalyticsExtensions
