/*
 * Shows the update dialog at start while its stored flag asks for it, and shows the reset button
 * while the reset is permitted.
 */
#include "game/Scenes/GameUpdateDialogs/NewStructureUpdateDialogManager.h"

#include "game/App/State/GameUpdateState.h"
#include "game/App/UI/Dialogs/IModalDialog.h"

namespace Ondrel::KeltorMath {

Task<> NewStructureUpdateDialogManager::ShowDialog() const {
    co_await Instantiate(dialogTemplate).Get<Vastrum::App::UI::IModalDialog>().Run(true);
}

Task<> NewStructureUpdateDialogManager::ShowOnce() {
    if (!runOnStart || !NewStructureUpdate::Dialog::ShouldBeShown())
        co_return;
    // The permission comes first, because ResetProgress does nothing without it. The dialog's own
    // flags change only after it closes.
    NewStructureUpdate::Player::SetCanResetProgress(true);
    co_await ShowDialog();
    NewStructureUpdate::Dialog::SetShouldBeShown(false);
    NewStructureUpdate::Dialog::SetWasShownBefore(true);
}

void NewStructureUpdateNotificationButton::OnStart() {
    button->Owner().SetActive(NewStructureUpdate::Player::CanResetProgress());
}

} // namespace Ondrel::KeltorMath
