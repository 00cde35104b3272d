/*
 * Ties the screen's sleep timeout to one flag that both focus and pause events write, so the
 * latest event decides.
 */
#include "Infrastructure/Runtime/App/System/ScreenTimeoutHandler.h"

#include "engine/Device/Application.h"
#include "engine/Device/Screen.h"

namespace Vastrum::Infrastructure {

void ScreenTimeoutHandler::OnCreated() {
    Keep(Application::Current().focusChanged.Subscribe([this](bool hasFocus) { isAppPaused.SetValue(!hasFocus); }));
    Keep(Application::Current().pauseChanged.Subscribe([this](bool isPaused) { isAppPaused.SetValue(isPaused); }));
}

Task<> ScreenTimeoutHandler::OnActivate() {
    // Subscribing delivers the current value at once, so activation sets the timeout without
    // waiting for an event.
    Subscriptions().Add(isAppPaused.Subscribe([](bool isPaused) {
        Screen::Current().sleepTimeout = isPaused ? SleepTimeout::SystemSetting : SleepTimeout::NeverSleep;
    }));
    return Task<>::Completed();
}

} // namespace Vastrum::Infrastructure
