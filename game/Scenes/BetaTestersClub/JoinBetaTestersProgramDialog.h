#pragma once

#include "core/StateManagment/StateMachine.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/InputField.h"
#include "game/App/UI/Dialogs/IModalDialog.h"

namespace Vastrum::App {

/// The form that takes an e-mail address to the club. It answers OK only once the club has it.
class JoinBetaTestersProgramDialog final : public Component, public UI::IModalDialog {
public:
    /// Can be used only while the field holds a valid address.
    Ref<Engine::UI::Button> okButton;

    /// Closes the form at any time before success. A request that is under way goes on.
    Ref<Engine::UI::Button> cancelButton;

    Ref<SceneObject> content;
    Ref<Engine::UI::InputField> emailInputField;
    Ref<Engine::UI::Button> tryAgainButton;
    Ref<Engine::UI::Button> finishButton;

    Ref<Ondrel::Core::StateManagment::State> waitingForResponseState;
    Ref<Ondrel::Core::StateManagment::State> errorState;
    Ref<Ondrel::Core::StateManagment::State> successState;

    const std::string& UserEmail() const { return emailInputField->Text(); }

    Task<UI::DialogAnswer> Run(bool autoHide) override;
    Task<> ShowWithAnimation(CancellationToken token) override;
    Task<> HideWithAnimation(CancellationToken token) override;

private:
    void OnStart() override;
    void OnEmailFieldValueChanged(const std::string& text) const;
    void OnEnterSuccessState() const;

    /// Whether that button is clicked before the cancel button.
    Task<bool> WaitForUserSelection(Ref<Engine::UI::Button> button, CancellationToken token) const;

    /// Sends the request until it succeeds or the player gives up, and tells which.
    Task<bool> JoinToBetaProgram(CancellationToken token) const;
};

} // namespace Vastrum::App
