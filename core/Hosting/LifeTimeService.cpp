/*
 * Subscribes to the engine's pause and focus signals at the start, and turns each into an
 * analytics event until the stop.
 */
#include "core/Hosting/LifeTimeService.h"

#include "core/Analytics/AppAnalyticsExtensions.h"
#include "engine/Device/Application.h"

namespace Ondrel::Core {

Task<> LifeTimeService::StartAsync(CancellationToken) {
    using namespace AppAnalyticsExtensions;
    // Sent before subscribing, so no pause or focus event from this service comes ahead of it.
    AppOpened(analytics, applicationInfo, buildInfo);
    const Application& app = Application::Current();
    subscriptions.Add(app.pauseChanged.Subscribe([this](bool paused) { ApplicationPaused(analytics, paused); }));
    subscriptions.Add(app.focusChanged.Subscribe([this](bool focused) { ApplicationFocused(analytics, focused); }));
    return Task<>::Completed();
}

Task<> LifeTimeService::StopAsync(CancellationToken) {
    AppAnalyticsExtensions::AppClosed(analytics);
    // The callbacks hold a bare `this`, so they must not outlast the service.
    subscriptions.Dispose();
    return Task<>::Completed();
}

} // namespace Ondrel::Core
