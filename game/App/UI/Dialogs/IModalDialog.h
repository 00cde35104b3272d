#pragma once

#include "engine/Async/Task.h"
#include "game/App/UI/Dialogs/DialogResult.h"

namespace Vastrum::App::UI {

/// A dialog is made from a template, run once, and destroyed by whoever made it.
class IModalDialog {
public:
    virtual ~IModalDialog() = default;

    /// Shows it and waits for the answer. Without `autoHide` it stays on screen afterwards.
    virtual Task<DialogAnswer> Run(bool autoHide) = 0;

    virtual Task<> ShowWithAnimation(CancellationToken token) = 0;
    virtual Task<> HideWithAnimation(CancellationToken token) = 0;
};

// A component on a dialog's own object may implement any of the following.

class IShowModalDialogAnimation {
public:
    virtual ~IShowModalDialogAnimation() = default;
    virtual Task<> ShowDialogWithAnimation(CancellationToken token) = 0;
};

class IHideModalDialogAnimation {
public:
    virtual ~IHideModalDialogAnimation() = default;
    virtual Task<> HideDialogWithAnimation(CancellationToken token) = 0;
};

/// Is told the answer before the dialog hides.
class IDialogResultHandler {
public:
    virtual ~IDialogResultHandler() = default;
    virtual Task<> HandleDialogResult(DialogAnswer result) = 0;
};

class DefaultDialogResultHandler final : public IDialogResultHandler {
public:
    static DefaultDialogResultHandler& Instance() {
        static DefaultDialogResultHandler instance;
        return instance;
    }

    Task<> HandleDialogResult(DialogAnswer) override { return Task<>::Completed(); }
};

} // namespace Vastrum::App::UI
