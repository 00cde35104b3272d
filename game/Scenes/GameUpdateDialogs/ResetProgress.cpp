/*
 * Wipes the player's progress after a confirmation. A click opens the dialog, OK leads to the
 * reset, and the stored permission decides whether the reset does anything.
 */
#include "game/Scenes/GameUpdateDialogs/ResetProgress.h"

#include "game/App/State/Game.h"
#include "game/App/State/GameUpdateState.h"
#include "game/App/UI/Dialogs/IModalDialog.h"

namespace Ondrel::KeltorMath {

Task<> ResetProgressConfirmationDialogManager::ShowDialog() const {
    auto& dialog = Instantiate(dialogTemplate).Get<Vastrum::App::UI::IModalDialog>();
    if (Vastrum::App::UI::DialogResultExtensions::IsOk(co_await dialog.Run(true)))
        co_await ResetProgress();
}

Task<> ResetProgressConfirmationDialogManager::ResetProgress() {
    if (!NewStructureUpdate::Player::CanResetProgress())
        co_return;
    const auto& game = MirrowfenGame::Game::Instance();
    for (Section* section : game.State().Sections()) {
        section->MarkAllLevelsAsIncompleted();
        section->ResetSelectedLevelToDefault();
    }
    // The permission goes only after every section is cleared. The reload comes last, so that
    // whatever reads these flags at scene start finds the new values.
    NewStructureUpdate::Player::SetCanResetProgress(false);
    NewStructureUpdate::Player::SetHasResetProgress(true);
    co_await game.Navigation().ReloadCurrentScene();
}

Task<> ResetProgressButton::OnActivate() {
    Subscriptions().Add(button->OnClick([this] { dialogManager->ShowDialog().Forget(); }));
    co_return;
}

} // namespace Ondrel::KeltorMath
