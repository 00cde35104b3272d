/*
 * Runs the join form as one coroutine, from showing its content to an answer of OK or Cancel.
 * `Run` waits for the OK button, sends the address through the club service, and offers another
 * try after each failure. Success leads to a last state that the finish button closes. `OnStart`
 * has to come first, since it hides the content that `Run` then shows.
 */
#include "game/Scenes/BetaTestersClub/JoinBetaTestersProgramDialog.h"

#include "core/Hosting/GameHost.h"
#include "core/System/Extensions/StringExtensions.h"
#include "engine/Async/Combinators.h"
#include "engine/Async/Waits.h"
#include "engine/Scene/SceneObject.h"
#include "game/App/UI/Dialogs/ModalDialog.h"
#include "game/Scenes/BetaTestersClub/BetaTestersClubService.h"

namespace Vastrum::App {

Task<UI::DialogAnswer> JoinBetaTestersProgramDialog::Run(bool autoHide) {
    const CancellationToken token = Owner().DestroyToken();

    // A form that was made in this frame has yet to start, which hides its content.
    co_await NextFrame(token);
    co_await ShowWithAnimation(token);

    // A cancel at the first step skips the request altogether. Either way out hides the form,
    // whatever `autoHide` says.
    if (!co_await WaitForUserSelection(okButton, token) || !co_await JoinToBetaProgram(token)) {
        co_await HideWithAnimation(token);
        co_return UI::DialogResult::Cancel;
    }

    successState->Set();
    co_await finishButton->NextClick(token);
    if (autoHide)
        co_await HideWithAnimation(token);
    co_return UI::DialogResult::Ok;
}

Task<> JoinBetaTestersProgramDialog::ShowWithAnimation(CancellationToken token) {
    content->SetActive(true);
    co_await UI::PlayShowAnimation(Owner(), token);
}

Task<> JoinBetaTestersProgramDialog::HideWithAnimation(CancellationToken token) {
    // The content stays active until the animation has ended, or there would be nothing to see of
    // it.
    co_await UI::PlayHideAnimation(Owner(), token);
    content->SetActive(false);
}

void JoinBetaTestersProgramDialog::OnStart() {
    content->SetActive(false);
    // Checks the text already in the field, so the OK button is right before anything is typed.
    OnEmailFieldValueChanged(UserEmail());
    Keep(emailInputField->TextChanged().Subscribe([this](const std::string& text) { OnEmailFieldValueChanged(text); }));
    Keep(successState->Enter().Subscribe([this] { OnEnterSuccessState(); }));
}

void JoinBetaTestersProgramDialog::OnEmailFieldValueChanged(const std::string& text) const {
    okButton->SetInteractable(Ondrel::Core::StringExtensions::IsValidEmail(text));
}

void JoinBetaTestersProgramDialog::OnEnterSuccessState() const {
    // Once the player has joined there is nothing left to cancel, and `Run` now waits for the
    // finish button alone.
    cancelButton->Owner().SetActive(false);
}

Task<bool> JoinBetaTestersProgramDialog::WaitForUserSelection(Ref<Engine::UI::Button> button,
                                                              CancellationToken token) const {
    // The result is the position in the list: 0 for the given button, 1 for cancel.
    co_return co_await Engine::UI::FirstClicked({button, cancelButton}, token) == 0;
}

Task<bool> JoinBetaTestersProgramDialog::JoinToBetaProgram(CancellationToken token) const {
    using namespace Ondrel::Core;
    const auto& club = GameHostExtensions::GetRequiredService<BetaTestersClubService>(GameHost::Instance());
    do {
        waitingForResponseState->Set();
        // The address is read again on each try, so a correction made after an error is sent.
        const Task<RestApiServiceResult> request = club.CreateRequestToJoin(UserEmail());
        // Index 0 is the request, 1 the cancel button. The request takes no token, so a cancel
        // ends the waiting but does not recall what was sent.
        if (co_await WhenAny({request, cancelButton->NextClick(token)}) != 0)
            co_return false;
        // Read only after the request has finished first, when its result is there.
        if (request.Result().IsSuccess())
            co_return true;
        errorState->Set();
    } while (co_await WaitForUserSelection(tryAgainButton, token));
    co_return false;
}

} // namespace Vastrum::App
