#pragma once

#include "engine/Scene/SceneObject.h"
#include "engine/Timeline/TimelinePlayer.h"
#include "game/App/UI/Dialogs/IModalDialog.h"

namespace Vastrum::App::UI {

/// Each plays the animation that the dialog's object has for it. Without one it completes at once.
Task<> PlayShowAnimation(SceneObject& dialog, const CancellationToken& token);
Task<> PlayHideAnimation(SceneObject& dialog, const CancellationToken& token);

/// Gives the button on its object an answer.
class DialogButton : public Component {
public:
    DialogAnswer result;
};

/// A dialog whose content stays hidden until it is run.
class ModalDialog : public Component, public IModalDialog {
public:
    std::vector<Ref<DialogButton>> buttons;

    /// The visible parts, which are switched on to show the dialog and off to hide it.
    std::vector<Ref<SceneObject>> contentObjects;

    Task<> ShowWithAnimation(CancellationToken token) override;
    Task<> HideWithAnimation(CancellationToken token) override;

    virtual void Dispose() { subscriptions.Dispose(); }

protected:
    void OnStart() override;

    CompositeDisposable subscriptions;
};

/// Answers with the first of its buttons that is clicked, however many it has. Destroying it cancels the run.
class OkCancelModalDialog : public ModalDialog {
public:
    Task<DialogAnswer> Run(bool autoHide) override;

private:
    Task<std::size_t> FirstClick(const CancellationToken& token) const;
    IDialogResultHandler& ResultHandler() const;
};

class ShowModalDialogUsingTimeline : public Component, public IShowModalDialogAnimation {
public:
    Ref<TimelinePlayer> timeline;

    Task<> ShowDialogWithAnimation(CancellationToken token) override;
};

class HideModalDialogUsingTimeline : public Component, public IHideModalDialogAnimation {
public:
    Ref<TimelinePlayer> timeline;

    Task<> HideDialogWithAnimation(CancellationToken token) override;
};

} // namespace Vastrum::App::UI
