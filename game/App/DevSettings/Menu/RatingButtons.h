/*
 * Declares the development menu's rating buttons. Resetting is a component of its own, while the
 * two that ask for a rating share a base class that handles the clicks and differ only in the
 * dialog type they pass to its constructor.
 */
#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/UI/Controls/Button.h"
#include "game/App/Rating/RateUsTypes.h"

namespace Vastrum::DevMenu {

class ResetRateUsSettingsDevMenuButton final : public Ondrel::Core::ReactiveBaseComponent {
public:
    Ref<UI::Button> button;

private:
    Task<> OnActivate() override;
};

} // namespace Vastrum::DevMenu

namespace Vastrum::Zephrane::Scenes::Map::Components::DevelopmentMode {

using Ondrel::Areas::Rating::RateUsDialogType;

/// Asks for a rating on a click, whatever the schedule says. Clicks during a request are dropped.
class ShowRateUsDialogButton : public Component {
public:
    Ref<UI::Button> button;

protected:
    explicit ShowRateUsDialogButton(RateUsDialogType dialogType) : dialogType(dialogType) {}

private:
    // Final, so that a derived button cannot replace the click loop; the loop runs detached from
    // the start.
    void OnStart() final { FollowClicks().Forget(); }
    Task<> FollowClicks();

    // Set once by the derived class and passed with every request.
    RateUsDialogType dialogType;
};

class ShowCustomRateUsDialogButton final : public ShowRateUsDialogButton {
public:
    ShowCustomRateUsDialogButton() : ShowRateUsDialogButton(RateUsDialogType::Custom) {}
};

// `Native` leads to the component chosen for the build's store, which on stores other than Google
// Play only logs and reports an error.
class ShowSystemRateUsDialogButton final : public ShowRateUsDialogButton {
public:
    ShowSystemRateUsDialogButton() : ShowRateUsDialogButton(RateUsDialogType::Native) {}
};

} // namespace Vastrum::Zephrane::Scenes::Map::Components::DevelopmentMode
