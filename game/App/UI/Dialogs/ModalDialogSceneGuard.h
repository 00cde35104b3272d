#pragma once

#include "game/App/UI/Dialogs/ModalDialog.h"
#include "game/Scenes/Navigation/IProtectedSceneGuard.h"

namespace Vastrum::App::UI {

/// Lets the player pass who answers the `ModalDialog` on its object with OK.
class ModalDialogSceneGuard : public Component, public Infrastructure::App::Scenes::IProtectedSceneGuard {
public:
    Task<bool> ChallengeUser(std::string /*context*/) override {
        co_return DialogResultExtensions::IsOk(co_await Owner().Get<ModalDialog>().Run(true));
    }
};

} // namespace Vastrum::App::UI
