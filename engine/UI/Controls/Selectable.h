#pragma once

#include "engine/Input/PointerHandlers.h"
#include "engine/Reactive/ReactiveProperty.h"
#include "engine/UI/Graphic.h"

namespace Engine::UI {

/// `Highlighted` is under the pointer. `Selected` is a text field with the keyboard, or an open dropdown.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// A tint for each state of a control.
struct ColorBlock {
    Color normalColor;
    Color highlightedColor = Color::Hex(0xF5F5F5);
    Color pressedColor = Color::Hex(0xC8C8C8);
    Color selectedColor = Color::Hex(0xF5F5F5);
    Color disabledColor = Color::Hex(0xC8C8C8, 0.5f);
    float colorMultiplier = 1;
    Seconds fadeDuration = 100ms;

    /// The state's colour times the multiplier.
    Color For(SelectionState state) const;
};

/// A picture for each state of a control but the normal one.
struct SpriteState {
    Sprite highlightedSprite;
    Sprite pressedSprite;
    Sprite selectedSprite;
    Sprite disabledSprite;
};

/// What all controls share. Its rectangle takes the pointer; its looks are other components, which follow `State`.
class Selectable : public Element, public IPressHandler, public IHoverHandler {
public:
    /// If set, it is tinted with the state's colour.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    /// The control's own switch.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value);

    /// Whether it is enabled and interactable, and so is every canvas group above it.
    bool CanBeUsed() const;

    const ReactiveProperty<SelectionState>& State() const { return state; }

protected:
    /// On every change of state and, instantly, on being enabled.
    virtual void DoStateTransition(SelectionState newState, bool instant);

    /// On being disabled: takes away whatever the transitions did.
    virtual void InstantClearState();

    /// A click while it can be used.
    virtual void OnClicked(const PointerEvent&) {}

    bool IsSelected() const { return isSelected; }
    void SetSelected(bool value);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasGroup;

    bool BlocksPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    SelectionState DueState() const;
    void RefreshState();

    ReactiveProperty<SelectionState> state;
    bool isInteractable = true;
    bool isHovered = false;
    bool isPressed = false;
    bool isSelected = false;

    /// A press that began while it was locked never becomes a click.
    bool awaitsClick = false;
};

} // namespace Engine::UI
