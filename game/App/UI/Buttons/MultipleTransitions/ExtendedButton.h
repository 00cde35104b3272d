#pragma once

#include "core/Prelude.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"

namespace Vastrum::PracticeMode {

using UI::SelectionState;

/// One look of an `ExtendedButton`, as a component on the button's object.
class IButtonStateTransition {
public:
    virtual ~IButtonStateTransition() = default;
    virtual void DoStateTransition(SelectionState state, bool instant) = 0;
    virtual void InstantClearState() = 0;
};

/// A button that changes several of its looks with its state.
class ExtendedButton : public UI::Button {
protected:
    void OnStart() override;
    void DoStateTransition(SelectionState newState, bool instant) override;
    void InstantClearState() override;

private:
    std::vector<Ref<IButtonStateTransition>> transitions;
};

/// Fades a graphic to the state's colour, also while the game is paused.
class ColorTransition final : public Component, public IButtonStateTransition {
public:
    Ref<UI::Graphic> targetGraphic;
    UI::ColorBlock colors;

    void DoStateTransition(SelectionState state, bool instant) override;
    void InstantClearState() override { FadeTo(Color{}, 0s); }

private:
    void FadeTo(Color color, Seconds duration) const;
};

/// Shows another picture while the button is highlighted, pressed or disabled.
class SpriteSwapTransition final : public Component, public IButtonStateTransition {
public:
    Ref<UI::Image> image;
    UI::SpriteState spriteState;

    void DoStateTransition(SelectionState state, bool instant) override;
    void InstantClearState() override { DoSpriteSwap({}); }

    /// None for a state in which the image shows its own.
    Sprite GetTransitionSprite(SelectionState state) const;
    void DoSpriteSwap(Sprite sprite) const;
};

} // namespace Vastrum::PracticeMode
