/*
 * Gathers clicks into bursts: every click moves the end of the burst, and the frame update closes
 * it.
 */
#include "game/App/UI/Buttons/ButtonDoubleClickEventProvider.h"

namespace Vastrum::App::UI::Buttons {

void ButtonDoubleClickEventProvider::OnValidate() {
    if (!targetButton)
        targetButton = Owner().Find<Button>();
}

Task<> ButtonDoubleClickEventProvider::OnActivate() {
    clicksInBurst = 0;
    Subscriptions().Add(targetButton->OnClick([this] { CountClick(); }));
    return Task<>::Completed();
}

void ButtonDoubleClickEventProvider::OnUpdate() {
    // The exchange clears the count even after a single click. At 500 ms, clicks at 0 s and 0.4 s
    // give one signal from 0.9 s on.
    if (Time::HasReached(endOfBurst) && std::exchange(clicksInBurst, 0) > 1)
        doubleClick.Emit();
}

void ButtonDoubleClickEventProvider::CountClick() {
    ++clicksInBurst;
    endOfBurst = Time::Now() + throatleIntervalInSeconds;
}

} // namespace Vastrum::App::UI::Buttons
