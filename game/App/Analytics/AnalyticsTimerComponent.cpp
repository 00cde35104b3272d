/*
 * Adds up frame time on each update and sends the sum with a screen's closing event.
 */
#include "game/App/Analytics/AnalyticsTimerComponent.h"

#include "core/Analytics/AppAnalyticsExtensions.h"
#include "engine/Async/FrameLoop.h"

namespace Vastrum::Zephrane::App {

using Ondrel::Core::Analytics::AnalyticsGameHostExtensions::Analytics;

Task<> AnalyticsTimerComponent::OnActivate() {
    Ondrel::Core::AppAnalyticsExtensions::OnScreenOpened(Analytics(), namePrefix + "Opened");
    co_return;
}

void AnalyticsTimerComponent::OnDeactivate() {
    // The sum is not reset: 5 seconds before the first closing and 3 before the second report 5
    // and then 8.
    Ondrel::Core::AppAnalyticsExtensions::OnScreenClosed(Analytics(), namePrefix + "Closed", duration.count());
}

void AnalyticsTimerComponent::OnUpdate() {
    duration += Time::Delta();
}

} // namespace Vastrum::Zephrane::App
