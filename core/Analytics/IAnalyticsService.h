/*
 * Defines the one call through which events reach a backend, with helpers to send an event without
 * properties and to fetch the service from the game host.
 */
#pragma once

#include "core/Analytics/AnalyticsEventProperties.h"
#include "core/Hosting/GameHost.h"

#include <string>

namespace Ondrel::Core::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void TrackEvent(const std::string& eventName, const AnalyticsEventProperties& properties) = 0;
};

namespace AnalyticsServiceExtensions {

/// Sends an event that has nothing but its identifier.
inline void TrackEvent(IAnalyticsService& analyticsService, const std::string& eventName) {
    // The braces run the bag's default constructor, so each call gets a new GUID.
    analyticsService.TrackEvent(eventName, {});
}

} // namespace AnalyticsServiceExtensions

namespace AnalyticsGameHostExtensions {

// The default argument is evaluated at each call, so the host is looked up then and not earlier.
inline IAnalyticsService& Analytics(const IGameHost& gameHost = GameHost::Instance()) {
    return GameHostExtensions::GetRequiredService<IAnalyticsService>(gameHost);
}

} // namespace AnalyticsGameHostExtensions
} // namespace Ondrel::Core::Analytics
