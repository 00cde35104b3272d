/*
 * Turns a click into an opened URL, with a parent gate in between if there is one.
 */
#include "game/App/UI/Buttons/LinkButton.h"

#include "engine/Device/Device.h"
#include "game/App/UI/ParentGate/ParentGateScenesGuard.h"

namespace Vastrum::App::UI::Buttons {

using Zephrane::App::UI::ParentGateScenesGuard;

Task<> LinkButton::OnActivate() {
    Subscriptions().Add(button->OnClick([this] { Open().Forget(); }));
    return Task<>::Completed();
}

Task<> LinkButton::Open() const {
    // Without a template the short circuit skips the challenge and the link opens directly.
    if (!parentGateTemplate ||
        co_await ParentGateScenesGuard::CreateAndChallengeUserOnce(parentGateTemplate, parentGateContext))
        Device::Current().OpenUrl(link);
}

} // namespace Vastrum::App::UI::Buttons
