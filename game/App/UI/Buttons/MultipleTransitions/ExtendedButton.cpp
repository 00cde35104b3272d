/*
 * Lets one button drive several visual transitions. On start the button collects the transition
 * components, and from then on it passes each state change or clearing to its base class first and
 * then to them. One kind fades a graphic's colour, the other overrides an image's sprite. Both
 * ignore state changes while their object is inactive, but carry out a clearing regardless.
 */
#include "game/App/UI/Buttons/MultipleTransitions/ExtendedButton.h"

#include "engine/Scene/SceneObject.h"

namespace Vastrum::PracticeMode {

void ExtendedButton::OnStart() {
    Button::OnStart();
    // Collected once, so a transition added later is not driven, and a state change before this
    // point reaches the base class alone.
    const std::vector<IButtonStateTransition*> found = Owner().FindAll<IButtonStateTransition>();
    transitions.assign(found.begin(), found.end());
}

void ExtendedButton::DoStateTransition(SelectionState newState, bool instant) {
    Button::DoStateTransition(newState, instant);
    for (const Ref<IButtonStateTransition>& transition : transitions)
        transition->DoStateTransition(newState, instant);
}

void ExtendedButton::InstantClearState() {
    Button::InstantClearState();
    for (const Ref<IButtonStateTransition>& transition : transitions)
        transition->InstantClearState();
}

void ColorTransition::DoStateTransition(SelectionState state, bool instant) {
    // An instant change is a fade of zero length.
    if (Owner().IsActiveInHierarchy())
        FadeTo(colors.For(state), instant ? 0s : colors.fadeDuration);
}

void ColorTransition::FadeTo(Color color, Seconds duration) const {
    if (targetGraphic)
        targetGraphic->CrossFadeColor(color, duration);
}

void SpriteSwapTransition::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (Owner().IsActiveInHierarchy())
        DoSpriteSwap(GetTransitionSprite(state));
}

Sprite SpriteSwapTransition::GetTransitionSprite(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted: return spriteState.highlightedSprite;
    case SelectionState::Pressed: return spriteState.pressedSprite;
    case SelectionState::Disabled: return spriteState.disabledSprite;
    // An empty sprite removes the override, which brings the image's own picture back.
    default: return {};
    }
}

void SpriteSwapTransition::DoSpriteSwap(Sprite sprite) const {
    if (image)
        image->overrideSprite = std::move(sprite);
}

} // namespace Vastrum::PracticeMode
