/*
 * Repeats a round of drawing the answer, checking it and waiting for a key, until a year is
 * accepted, the panel is closed or the token is cancelled. The fourth digit sets off the check,
 * with no key to confirm it. A rejected year stays on display in red with the digit keys off,
 * until a digit is deleted.
 */
#include "game/App/UI/ParentGate/ParentGatePanel.h"

#include "engine/Async/Waits.h"

#include <fmt/format.h>

namespace Vastrum::Zephrane::App::UI {

namespace {

constexpr Color TypingColor{1, 1, 1};
constexpr Color RejectedColor{1, 0, 0};

/// Long enough to see the whole year.
constexpr Seconds AcceptedYearStays = 500ms;

// Integer division drops the last digit: 198 becomes 19. A rest of 0 becomes no answer, so
// deleting the 1 of a lone 1 empties the display.
std::optional<int> WithoutLastDigit(std::optional<int> answer) {
    const int rest = answer.value_or(0) / 10;
    return rest == 0 ? std::nullopt : std::optional(rest);
}

} // namespace

Task<bool> ParentGatePanel::ChallengeUser(CancellationToken token) {
    std::optional<int> answer;
    while (!token.IsCancelled()) {
        const std::string digits = answer ? std::to_string(*answer) : "";
        // Fills the free places with dashes: 19 shows as 19--.
        display->SetText(fmt::format("{:-<{}}", digits, MaximumNumberOfDigits));
        if (digits.size() == MaximumNumberOfDigits) {
            if (CheckAnswerIsCorrect(*answer)) {
                co_await Delay(AcceptedYearStays, token);
                co_return true;
            }
            display->SetColor(RejectedColor);
        }
        EnableKeysFor(digits.size());

        switch (const UserInput input = co_await NextInput(token); input.kind) {
        // 19 and then 8 gives 198. A leading zero takes up no place, as 0 and then 5 gives 5.
        case UserInputResult::AddDigits: answer = answer.value_or(0) * 10 + input.digit; break;
        case UserInputResult::DeleteDigit:
            display->SetColor(TypingColor);
            answer = WithoutLastDigit(answer);
            break;
        case UserInputResult::Close: co_return false;
        }
    }
    co_return false;
}

bool ParentGatePanel::CheckAnswerIsCorrect(int value) {
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Clock::LocalNow()));
    const int age = static_cast<int>(today.year()) - value;
    // Only years are compared, not birthdays. In 2030, 2012 gives 18 and 1931 gives 99, which both
    // pass, while 2013 gives 17 and 1930 gives 100, which both fail.
    return age >= NumberOfFullYearsToPassCheck && age - NumberOfFullYearsToPassCheck < MaximumNumberOfYears;
}

void ParentGatePanel::EnableKeysFor(std::size_t numberOfDigits) const {
    deleteButton->SetInteractable(numberOfDigits > 0);
    for (const auto& button : digitButtons)
        button->SetInteractable(numberOfDigits < MaximumNumberOfDigits);
}

auto ParentGatePanel::NextInput(CancellationToken token) const -> Task<UserInput> {
    std::vector<Ref<Engine::UI::Button>> keys = digitButtons;
    keys.insert(keys.end(), {deleteButton, closeButton});

    const auto clicked = keys[co_await Engine::UI::FirstClicked(keys, token)];
    if (clicked == closeButton)
        co_return {UserInputResult::Close};
    if (clicked == deleteButton)
        co_return {UserInputResult::DeleteDigit};
    // The object's name must begin with a number, or `stoi` throws.
    co_return {UserInputResult::AddDigits, std::stoi(clicked->Name())};
}

} // namespace Vastrum::Zephrane::App::UI
