/*
 * Declares the app-wide events as free functions that each send one event to the given service and
 * keep no state.
 */
#pragma once

#include "core/Analytics/IAnalyticsService.h"

#include <string>

/// The events of the app as a whole. Durations are in seconds.
namespace Ondrel::Core::AppAnalyticsExtensions {

using Analytics::IAnalyticsService;

void AppOpened(IAnalyticsService& service, const ApplicationInfo& applicationInfo, const BuildInfo& buildInfo);
void AppClosed(IAnalyticsService& service);
void ApplicationPaused(IAnalyticsService& service, bool paused);
void ApplicationFocused(IAnalyticsService& service, bool focused);
void ApplicationInstalled(IAnalyticsService& service, bool isTestLab);

void TrackActionEvent(IAnalyticsService& service, std::string group, std::string action, std::string source);
// Pass the same group, action and source as for the matching TrackActionEvent, since nothing else
// links the two.
void TrackActionEventEnd(IAnalyticsService& service, std::string group, std::string action, std::string source,
                         float duration);

void OnScreenOpened(IAnalyticsService& service, const std::string& eventName);
// The name is sent unchanged as the event's name, so it should equal the one given to
// OnScreenOpened.
void OnScreenClosed(IAnalyticsService& service, const std::string& eventName, float duration);

} // namespace Ondrel::Core::AppAnalyticsExtensions
