/*
 * Records how a level ended, asks the player what to do next and navigates accordingly. Both
 * outcomes update the rating first and then await a dialog through the same helper. A win also
 * moves the section's progress on, while a loss leaves the section as it was. An aborted dialog
 * leads nowhere, and an answer of an unknown kind is reported to diagnostics.
 */
#include "game/Scenes/Level/CompletedLevel.h"

#include "core/Diagnostics/IDiagnosticsService.h"
#include "engine/Assets/Catalogue.h"
#include "game/App/Rating/RateUsRequestsManager.h"
#include "game/App/State/Game.h"
#include "game/App/UI/Dialogs/ModalDialog.h"

namespace Ondrel::KeltorMath {

using Core::Diagnostics::DiagnosticsGameHostExtensions::Diagnostics;
using MirrowfenGame::Game;
using Vastrum::App::UI::DialogAnswer;
using Vastrum::App::UI::DialogResultExtensions::Is;
using Vastrum::App::UI::DialogResultExtensions::IsAborted;

namespace {

/// The dialog stays on screen until the next scene replaces it.
Task<DialogAnswer> Ask(std::string dialogKey) {
    // Taken before the load is awaited, so that the check afterwards is about the scene the level
    // was played in and not one that has replaced it.
    const Ref<SceneObject> levelScene = Engine::Scenes::Active();
    const Ref<SceneObject> dialog = co_await Catalogue::Instantiate(dialogKey);
    // The player can leave by the pause panel while the dialog loads, and it must not follow them to the map.
    if (!levelScene) {
        Destroy(*dialog);
        // Both callers pass over an aborted answer without navigating or reporting it.
        co_return Vastrum::App::UI::DialogResult::Aborted;
    }
    co_return co_await dialog->Get<Vastrum::App::UI::OkCancelModalDialog>().Run(false);
}

} // namespace

Task<> CompletedLevel::OnCurrentLevelCompletedSuccessfully(Section* section) {
    Game::Instance().Rating().UpdateCompletedTasks(true);
    // Must be read before the level is marked, since marking can move the selection on. A restart
    // needs this value to find its way back.
    const Level currentLevel = section->SelectedLevel().Value();
    section->MarkCurrentLevelAsCompleted();
    const Level nextLevel = section->SelectedLevel().Value();

    const DialogAnswer answer = co_await Ask(WinDialogKey);
    if (Is<DialogResult_GoForward>(answer)) {
        co_await Game::Instance().Navigation().GoBack();
    } else if (Is<DialogResult_Restart>(answer)) {
        // Without this the reloaded scene would play whatever level is selected after the win. The
        // completed mark stays.
        section->SelectLevel(currentLevel.Id());
        co_await Game::Instance().Navigation().ReloadCurrentScene();
    } else if (!IsAborted(answer)) {
        Diagnostics().Report(NotSupportedError("Not supported dialog result options for Game Win Dialog."),
                             {{"Section:", section->ToString()},
                              {"CompletedLevel:", currentLevel.ToString()},
                              {"NextLevel:", nextLevel.ToString()}});
    }
}

Task<> CompletedLevel::OnCurrentLevelCompletedUnsuccessfully(Section* section) {
    Game::Instance().Rating().UpdateCompletedTasks(false);

    const DialogAnswer answer = co_await Ask(LoseDialogKey);
    if (Is<DialogResult_GoBack>(answer))
        co_await Game::Instance().Navigation().GoBack();
    else if (Is<DialogResult_Restart>(answer))
        co_await Game::Instance().Navigation().ReloadCurrentScene();
    else if (!IsAborted(answer))
        Diagnostics().Report(NotSupportedError("Not supported dialog result options for Game Lose Dialog."),
                             {{"Section:", section->ToString()}});
}

} // namespace Ondrel::KeltorMath
