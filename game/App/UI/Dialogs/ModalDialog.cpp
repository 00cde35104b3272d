/*
 * Runs a modal dialog from showing its content to returning the answer. Run waits a frame, shows
 * the content, waits for the first click, lets the result handler finish and then hides the dialog
 * if asked to. Animations and the handler are optional components on the dialog's own object,
 * looked up when they are needed. The waits for a frame, a click or an animation carry the
 * object's destroy token.
 */
#include "game/App/UI/Dialogs/ModalDialog.h"

#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"
#include "core/System/Scene/SceneObjectExtensions.h"
#include "engine/Async/Waits.h"
#include "engine/Base/Log.h"
#include "engine/UI/Controls/Button.h"

namespace Vastrum::App::UI {

using Infrastructure::Extensions::TimelinePlayerExtensions::PlayAsync;
namespace SceneObjectExtensions = Ondrel::Core::SceneObjectExtensions;

Task<> PlayShowAnimation(SceneObject& dialog, const CancellationToken& token) {
    // A dialog without such a component gets a completed task, so callers can await either way.
    auto* animation = dialog.Find<IShowModalDialogAnimation>();
    return animation ? animation->ShowDialogWithAnimation(token) : Task<>::Completed();
}

Task<> PlayHideAnimation(SceneObject& dialog, const CancellationToken& token) {
    auto* animation = dialog.Find<IHideModalDialogAnimation>();
    return animation ? animation->HideDialogWithAnimation(token) : Task<>::Completed();
}

Task<> ModalDialog::ShowWithAnimation(CancellationToken token) {
    // The content must be active before the animation starts, or there would be nothing to see.
    SceneObjectExtensions::SetActive(contentObjects, true);
    // What the player was told, for whoever reads the log after a crash or a kill.
    Log::Info("[ModalDialog.ShowWithAnimation]: {}", Owner().name);
    co_await PlayShowAnimation(Owner(), token);
}

Task<> ModalDialog::HideWithAnimation(CancellationToken token) {
    co_await PlayHideAnimation(Owner(), token);
    // Comes after the wait, so the content stays visible while the animation plays.
    SceneObjectExtensions::DisableAll(contentObjects);
}

void ModalDialog::OnStart() {
    SceneObjectExtensions::DisableAll(contentObjects);
}

Task<DialogAnswer> OkCancelModalDialog::Run(bool autoHide) {
    const CancellationToken token = DestroyToken();
    // A dialog that was made in this frame has yet to start, which hides its content.
    co_await NextFrame(token);
    co_await ShowWithAnimation(token);
    // The index fits because FirstClick lists the controls in the order of buttons: a click on the
    // second gives 1, and so buttons[1]'s result.
    DialogAnswer answer = buttons[co_await FirstClick(token)]->result;
    co_await ResultHandler().HandleDialogResult(answer);
    // The dialog may be destroyed while the handler works. The local token still tells, and the
    // answer is returned without touching the content.
    if (autoHide && !token.IsCancelled())
        co_await HideWithAnimation(token);
    co_return answer;
}

Task<std::size_t> OkCancelModalDialog::FirstClick(const CancellationToken& token) const {
    std::vector<Ref<Engine::UI::Button>> controls;
    controls.reserve(buttons.size());
    for (const Ref<DialogButton>& button : buttons)
        controls.emplace_back(button->Owner().Get<Engine::UI::Button>());
    return Engine::UI::FirstClicked(controls, token);
}

IDialogResultHandler& OkCancelModalDialog::ResultHandler() const {
    // A handler on the dialog's object takes precedence; otherwise the shared one, which does
    // nothing, spares Run a null test.
    auto* own = Owner().Find<IDialogResultHandler>();
    return own ? *own : DefaultDialogResultHandler::Instance();
}

Task<> ShowModalDialogUsingTimeline::ShowDialogWithAnimation(CancellationToken token) {
    return PlayAsync(timeline, token);
}

Task<> HideModalDialogUsingTimeline::HideDialogWithAnimation(CancellationToken token) {
    return PlayAsync(timeline, token);
}

} // namespace Vastrum::App::UI
