/*
 * Makes a dialog from a template, runs it until it has an answer and then destroys its object.
 */
#include "game/App/UI/Dialogs/ModalDialogManager.h"

namespace Vastrum::App::UI {

void ModalDialogManager::InstantiateDialogAndShowModal() const {
    ShowModal(modalDialogTemplate).Forget();
}

Task<DialogAnswer> ModalDialogManager::ShowModal(Template dialogTemplate) {
    SceneObject& object = Instantiate(dialogTemplate);
    co_return co_await ShowAndDestory(object.Get<IModalDialog>(), object);
}

Task<DialogAnswer> ModalDialogManager::ShowAndDestory(Ref<IModalDialog> dialog, Ref<SceneObject> object) {
    DialogAnswer answer = co_await dialog->Run(true);
    // The object may have gone while the dialog ran, so the reference is tested first.
    if (object)
        Destroy(*object);
    co_return answer;
}

} // namespace Vastrum::App::UI
