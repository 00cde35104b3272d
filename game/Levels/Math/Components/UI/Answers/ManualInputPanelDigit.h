/*
 * Offers the keys of the manual input to its controller, which subscribes to each key's button and
 * reads the digit from the key that was tapped. The panel can switch the digit keys and the
 * clearing key separately. It holds no typed number itself.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"

namespace Vastrum::PracticeMode {

/// A key of the keypad.
class DigitButton : public Component {
public:
    Ref<UI::Button> button;
    int digitValue = 0;
    Ref<UI::Label> label;

    UI::Button& ButtonControl() const { return *button; }
    int DigitValue() const { return digitValue; }
    UI::Label& Label() const { return *label; }
};

} // namespace Vastrum::PracticeMode

/// The keypad: digit keys, and one that clears.
class ManualInputPanelDigit : public Engine::Component {
public:
    using DigitButtons = std::vector<Engine::Ref<Vastrum::PracticeMode::DigitButton>>;

    Engine::Ref<Engine::UI::Button> clearButton;
    DigitButtons digitButtons;

    Engine::UI::Button& ClearButtonControl() const { return *clearButton; }
    const DigitButtons& DigitButtonsArray() const { return digitButtons; }

    // Leaves the clearing key as it is, so a full answer can block more digits and still be wiped.
    void SetDigitButtonsInteractableState(bool isInteractable) const {
        for (const auto& key : digitButtons)
            key->ButtonControl().SetInteractable(isInteractable);
    }

    void SetClearButtonInteractableState(bool isInteractable) const { clearButton->SetInteractable(isInteractable); }
};
