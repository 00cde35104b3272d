#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/Toggle.h"

/// Asks which digits to use, once, and only a player who first meets it in Arabic.
class NumbersFormatInitializer final : public Engine::Component {
public:
    /// Has an `OkCancelModalDialog` on its root, and a `NumbersFormatSelectionDialog` in its content.
    Engine::Template numbersFormatDialogTemplate;

    Engine::Task<> ShowNumberFormatsDialogIfRequired() const;

    static bool IsInitialDialogWasShown();
    static void SetIsInitialDialogWasShown(bool wasShown);

private:
    void OnStart() override { ShowNumberFormatsDialogIfRequired().Forget(); }
};

/// Shows the digits in use as a choice of two, which the OK button applies.
class NumbersFormatSelectionDialog final : public Ondrel::Core::ReactiveBaseComponent {
public:
    Engine::Ref<Engine::UI::Button> okButton;
    Engine::Ref<Engine::UI::Toggle> eastArabicNumbersOption;
    Engine::Ref<Engine::UI::Toggle> normalNumbersOption;

    /// Whether the Eastern-Arabic digits are chosen.
    bool SelectedOption() const { return eastArabicNumbersOption->IsOn(); }

    void OkButtonClicked() const;

private:
    Engine::Task<> OnActivate() override;
};
