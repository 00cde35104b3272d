/*
 * Builds the dialog in which a player enters an e-mail address to join the beta testers' club.
 * BuildJoinForm makes the frame, adds the form component to the root and then has one function for
 * each step build its widgets and store them in the form's fields. The steps are states under one
 * state machine, which starts on the entry step. The address field sits above them and stays until
 * success is entered, when a subscription hides it.
 */
#include "content/BetaClub/JoinForm.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Inputs.h"
#include "content/Kit/Page.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "engine/Animation/Tween.h"
#include "game/Scenes/BetaTestersClub/JoinBetaTestersProgramDialog.h"

namespace Content {

using Ondrel::Core::StateManagment::State;
using Ondrel::Core::StateManagment::StateMachine;
using JoinForm = Vastrum::App::JoinBetaTestersProgramDialog;

namespace {

/// The same for every step before success, so that the window stands still from one to the next.
constexpr float StepHeight = 290;
constexpr float StepButtonWidth = 560;

// Turns its object clockwise once a second. The end of a turn, -360 degrees, looks the same as its
// start at 0, and the pace is even, so the restart of the loop can't be seen.
class Spin final : public Component {
    void OnStart() override {
        const auto turn = [this](float fraction) { GetTransform().SetLocalAngle(-360 * fraction); };
        Tween::Start(*this, 1s, [turn] { return turn; }).SetEase(Ease::Linear).Loop(LoopType::Restart);
    }
};

Kit::Widget<State> AddStep(Kit::Node steps, std::string name) {
    return steps.Child(std::move(name)).Column().Height(StepHeight).Add<State>();
}

// The form has no field for this step. It is returned instead, to become the state machine's
// initial state.
Kit::Widget<State> AddEntryStep(Kit::Node steps, JoinForm& form) {
    const Kit::Widget step = AddStep(steps, "Entry");
    Kit::Text(step, "club.form.note", Type::Small, Palette::SoftInk);
    form.okButton = Kit::Button(step, {"mail", "club.form.send"}).Width(StepButtonWidth);
    return step;
}

void AddWaitingStep(Kit::Node steps, JoinForm& form) {
    const Kit::Widget step = AddStep(steps, "Waiting");
    Kit::Icon(step, "spinner", Palette::SoftInk, 132).Add<Spin>();
    Kit::Paragraph(step, "club.form.waiting");
    form.waitingForResponseState = step;
}

void AddErrorStep(Kit::Node steps, JoinForm& form) {
    const Kit::Widget step = AddStep(steps, "Error");
    const Kit::Node line = step.Child("Message").Row();
    Kit::Icon(line, "warning", Palette::Alarm, 96);
    Kit::Text(line, "club.form.error", Type::FromStart(Type::Small), Palette::Alarm);
    form.tryAgainButton = Kit::Button(step, {"restart", "club.form.retry"}, Tone::Secondary).Width(StepButtonWidth);
    form.errorState = step;
}

void AddSuccessStep(Kit::Node steps, JoinForm& form) {
    // The picture alone is 340 high and would not go into the 290 of the other steps, so this step
    // fits its height to its content.
    const Kit::Widget step = AddStep(steps, "Success").Fit();
    Kit::Picture(step, "pictures/win").Size({478, 340});
    Kit::Paragraph(step, "club.form.success");
    form.finishButton = Kit::Button(step, {"check", "club.form.finish"}).Width(StepButtonWidth);
    form.successState = step;
}

} // namespace

void BuildJoinForm(SceneObject& root) {
    const Kit::DialogFrame frame(root, "club.form.title", {.hue = Tone::Sky, .width = 1100});
    frame.AddDialogAnimations();
    auto& form = root.Add<JoinForm>();
    form.content = frame.content;
    form.cancelButton = frame.AddCloseButton();

    // The field is no part of a step, so that an address can be corrected before it is tried again.
    const Kit::Node address = frame.body.Child("Address").Column({16}).Fit();
    Kit::Paragraph(address, "club.form.prompt");
    form.emailInputField = Kit::TextField(address, "Email", "club.form.placeholder");

    const Kit::Node steps = frame.body.Child("Steps").Column().Fit();
    steps.Add<StateMachine>().initialState = AddEntryStep(steps, form);
    AddWaitingStep(steps, form);
    AddErrorStep(steps, form);
    AddSuccessStep(steps, form);
    Kit::FollowReadingDirection(frame.body);
    // This has to follow AddSuccessStep, which sets successState. The form keeps the subscription,
    // and the handler holds a Ref to the address block, not to the local node.
    form.Keep(form.successState->Enter().Subscribe([object = Ref(address.Object())] { object->SetActive(false); }));
}

} // namespace Content
