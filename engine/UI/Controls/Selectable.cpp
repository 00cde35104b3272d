/*
 * Turns pointer events, selection and locks into one state, and tints the target graphic to match.
 * Events only set flags; `RefreshState` derives the due state from them and acts if it differs
 * from the last. Whoever changes something that `DueState` reads has to call it afterwards, except
 * while the control is disabled, since enabling works the state out anew.
 */
#include "engine/UI/Controls/Selectable.h"

namespace Engine::UI {

Color ColorBlock::For(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted: return highlightedColor * colorMultiplier;
    case SelectionState::Pressed: return pressedColor * colorMultiplier;
    case SelectionState::Selected: return selectedColor * colorMultiplier;
    case SelectionState::Disabled: return disabledColor * colorMultiplier;
    default: return normalColor * colorMultiplier;
    }
}

void Selectable::SetInteractable(bool value) {
    if (std::exchange(isInteractable, value) != value)
        RefreshState();
}

bool Selectable::CanBeUsed() const {
    if (!isInteractable || !IsActiveAndEnabled())
        return false;
    // Starts at the control's own object, so a group beside it counts as well.
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && !group->IsInteractable())
            return false;
    return true;
}

void Selectable::DoStateTransition(SelectionState newState, bool instant) {
    if (targetGraphic)
        targetGraphic->CrossFadeColor(colors.For(newState), instant ? 0s : colors.fadeDuration);
}

void Selectable::InstantClearState() {
    if (targetGraphic)
        targetGraphic->CrossFadeColor(Color{}, 0s);
}

void Selectable::SetSelected(bool value) {
    isSelected = value;
    RefreshState();
}

void Selectable::OnEnable() {
    state.SetValue(DueState());
    DoStateTransition(state.Value(), true);
}

void Selectable::OnDisable() {
    // The flags are cleared directly, without a refresh, and `State` keeps its last value until
    // the next enabling.
    isHovered = isPressed = isSelected = awaitsClick = false;
    InstantClearState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    isPressed = awaitsClick = CanBeUsed();
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    isPressed = false;
    RefreshState();
}

void Selectable::OnPointerClick(const PointerEvent& event) {
    // The exchange runs first, so one press yields at most one click, even if the control was
    // locked in between.
    if (std::exchange(awaitsClick, false) && CanBeUsed())
        OnClicked(event);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    isHovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    isHovered = false;
    RefreshState();
}

SelectionState Selectable::DueState() const {
    if (!CanBeUsed())
        return SelectionState::Disabled;
    // The order sets the precedence. Sliding off a held control drops the pressed look, and
    // sliding back restores it.
    if (isPressed && isHovered)
        return SelectionState::Pressed;
    if (isSelected)
        return SelectionState::Selected;
    return isHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::RefreshState() {
    if (!IsActiveAndEnabled())
        return;
    if (const SelectionState due = DueState(); due != state.Value()) {
        // The transition starts before subscribers to `State` hear of the change.
        DoStateTransition(due, false);
        state.SetValue(due);
    }
}

} // namespace Engine::UI
