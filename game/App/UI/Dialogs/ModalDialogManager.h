#pragma once

#include "engine/Scene/Template.h"
#include "game/App/UI/Dialogs/IModalDialog.h"

namespace Vastrum::App::UI {

/// Runs dialogs from their making to their destruction. A run that fails or is cancelled leaves the object as it is.
class ModalDialogManager : public Component {
public:
    Template modalDialogTemplate;

    /// For a control's click: runs `modalDialogTemplate` and drops the answer.
    void InstantiateDialogAndShowModal() const;

    static Task<DialogAnswer> ShowModal(Template dialogTemplate);

    /// Runs a dialog that exists already.
    static Task<DialogAnswer> ShowAndDestory(Ref<IModalDialog> dialog, Ref<SceneObject> object);
};

} // namespace Vastrum::App::UI
