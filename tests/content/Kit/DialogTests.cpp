/*
 * These tests show a question dialog, answer it by tapping its buttons and check the task that
 * carries the answer. The manager shows a dialog from a template and removes it after the answer,
 * while a dialog that was spawned by hand can be run directly or through a scene guard. Since
 * dialogs open over time, the tests let frames pass before they tap.
 */
#include "content/Kit/Dialog.h"
#include "engine/Async/CompletionSource.h"
#include "game/App/UI/Dialogs/ModalDialogManager.h"
#include "game/App/UI/Dialogs/ModalDialogSceneGuard.h"
#include "tests/support/Stage/Sight.h"
#include "tests/support/Stage/Stage.h"

namespace Content {
namespace {

using namespace Vastrum::App::UI;
namespace UI = Engine::UI;

// An answer type of the test's own, which shows that a dialog can return more than OK and cancel.
class DialogResult_Later : public IDialogResult {};

// Offers three ways out. The buttons are found by the names of their icons, "clock" and "check",
// and the one from Closable by "close".
void BuildQuestion(SceneObject& root) {
    Kit::Dialog(root, "")
        .Answer<DialogResult_Later>({"clock"}, Tone::Quiet)
        .Answer<DialogResult_OK>({"check"}, Tone::Primary)
        .Closable();
}

struct Dialogs : Testing::Stage {
    // Returns the first match, hidden buttons included. A button of that name has to exist, as the
    // search result is used without a check.
    static SceneObject& ButtonNamed(std::string_view name) {
        const auto buttons = Scenes::Active().FindAllInChildren<UI::Button>(Include::Inactive);
        return (*std::ranges::find(buttons, name, &UI::Button::Name))->Owner();
    }

    void Answer(std::string_view button) {
        Run(0.5s);
        Tap(ButtonNamed(button));
    }
};

TEST_F(Dialogs, AModalBlocksTheScreenGivesItsButtonsAnswerAndGoes) {
    Show([](SceneObject& screen) { Kit::RoundButton(screen, "home").InCorner(Anchor::TopLeft); });
    // Stops game time, so the dialog has to open, take a tap and close in a paused game.
    Time::SetScale(0);
    const Task<DialogAnswer> run = ModalDialogManager::ShowModal(Template("Question", BuildQuestion));
    Run(0.5s);
    EXPECT_FALSE(Testing::IsReachable(ButtonNamed("home")));

    Answer("clock");

    EXPECT_TRUE(DialogResultExtensions::Is<DialogResult_Later>(Await(run)));
    EXPECT_FALSE(DialogResultExtensions::IsOk(run.Result()));
    EXPECT_EQ(Scenes::Active().FindChild("Question"), nullptr);
    EXPECT_TRUE(Testing::IsReachable(ButtonNamed("home")));
}

TEST_F(Dialogs, TheRunWaitsForTheHandlerAndMayLeaveTheDialogShowing) {
    // Holds the dialog's run open until the test completes the source, as a handler with slow work
    // would.
    struct SlowHandler : Component, IDialogResultHandler {
        Task<> HandleDialogResult(DialogAnswer) override { return done.GetTask(); }
        CompletionSource<> done;
    };
    SceneObject& dialog = Spawn(BuildQuestion);
    const auto& handler = dialog.Add<SlowHandler>();
    // With false the dialog stays on screen after its answer, so the "check" button can still be
    // seen at the end.
    const Task<DialogAnswer> run = dialog.Get<IModalDialog>().Run(false);
    Answer("close");
    Run(0.5s);
    EXPECT_FALSE(run.IsCompleted());

    handler.done.TrySetResult();
    Run(0.5s);

    EXPECT_TRUE(DialogResultExtensions::IsCancel(run.Result()));
    EXPECT_TRUE(Testing::IsVisible(ButtonNamed("check")));
}

TEST_F(Dialogs, DestroyingOneCancelsItsRunWhereverThatStands) {
    // Covers a dialog destroyed before its first frame, shortly after it and long after it. With 0
    // frames the dialog must already exist when ShowModal returns, since it is looked up at once.
    for (const int frames : {0, 4, 60}) {
        const Task<DialogAnswer> run = ModalDialogManager::ShowModal(Template("Question", BuildQuestion));
        Step(frames);
        Destroy(*Scenes::Active().FindChild("Question"));
        Step();
        EXPECT_EQ(run.Status(), TaskStatus::Cancelled) << frames;
    }
}

TEST_F(Dialogs, AGuardLetsOnlyOkPass) {
    auto& guard = Spawn(BuildQuestion).Add<ModalDialogSceneGuard>();
    // The same guard is challenged three times, so every answer has to leave it ready for another.
    for (const std::string_view button : {"check", "clock", "close"}) {
        const Task<bool> challenge = guard.ChallengeUser("Anywhere");
        Answer(button);
        EXPECT_EQ(Await(challenge), button == "check");
    }
}

} // namespace
} // namespace Content
