#pragma once

#include "core/Prelude.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"

namespace Vastrum::Zephrane::App::UI {

/// A keypad that asks for a year of birth, and accepts that of a grown-up.
class ParentGatePanel final : public Component {
public:
    static constexpr std::size_t MaximumNumberOfDigits = 4;

    /// The lowest age that passes, and how many ages do: 18 to 99.
    static constexpr int NumberOfFullYearsToPassCheck = 18;
    static constexpr int MaximumNumberOfYears = 82;

    Ref<Engine::UI::Label> display;
    Ref<Engine::UI::Button> deleteButton;
    Ref<Engine::UI::Button> closeButton;

    /// Each types the digit that its object is named after.
    std::vector<Ref<Engine::UI::Button>> digitButtons;

    /// True once a year is accepted, false when the panel is closed. A wrong year can be corrected.
    Task<bool> ChallengeUser(CancellationToken token);

private:
    enum class UserInputResult { AddDigits, DeleteDigit, Close };

    struct UserInput {
        UserInputResult kind;
        int digit = 0;
    };

    static bool CheckAnswerIsCorrect(int value);

    void EnableKeysFor(std::size_t numberOfDigits) const;
    Task<UserInput> NextInput(CancellationToken token) const;
};

} // namespace Vastrum::Zephrane::App::UI
