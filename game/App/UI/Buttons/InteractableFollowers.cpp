/*
 * Copies a control's state to other objects, reading it afresh at each call and remembering
 * nothing.
 */
#include "game/App/UI/Buttons/InteractableFollowers.h"

namespace Vastrum::App::UI::Buttons {

void TintLike(const Selectable* control, Graphic* graphic) {
    if (control && graphic)
        graphic->SetColor(control->IsInteractable() ? control->colors.normalColor : control->colors.disabledColor);
}

void ButtonImage::OnValidate() {
    // Fills only an empty field, so a button already assigned is kept.
    if (!button)
        button = Owner().Find<Button>();
}

void NonInteractableSelectableState::OnUpdate() {
    if (selectable)
        stateComponent->SetActive(!selectable->IsInteractable());
}

} // namespace Vastrum::App::UI::Buttons
