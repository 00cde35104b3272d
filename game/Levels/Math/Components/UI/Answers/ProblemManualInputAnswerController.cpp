/*
 * Builds a number from tapped digits and judges it after each one. A right number is raised at
 * once, while a wrong one starts a wait of four seconds and a flash of two before it is raised. A
 * further digit or the clearing key cancels that wait through the shared cancellation source,
 * which is separate from the token of the problem. The typed number and its digit count are reset
 * together in ClearAnswer.
 */
#include "game/Levels/Math/Components/UI/Answers/ProblemManualInputAnswerController.h"

#include "engine/Async/Waits.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/LatexSymbols.h"

namespace Ondrel::KeltorMath::Problems {

void ProblemManualInputAnswerController::Setup(ProblemDisplay& display) {
    problemDisplay = display;
    for (const Ref<DigitButton>& key : manualInputPanel->DigitButtonsArray())
        Keep(key->ButtonControl().OnClick([this, key] { OnDigitButtonClicked(key, ProblemToken()).Forget(); }));
    Keep(manualInputPanel->ClearButtonControl().OnClick([this] { ClearAnswer(true, ProblemToken()).Forget(); }));
}

void ProblemManualInputAnswerController::UpdateCurrentProblem(ComplexArithmeticProblem problem) {
    ProblemAnswerContoller::UpdateCurrentProblem(std::move(problem));
    // The last answer may have been cut off before it got to clearing itself.
    ClearAnswer(false).Forget();
}

Task<> ProblemManualInputAnswerController::OnDigitButtonClicked(Ref<DigitButton> digitButton,
                                                                CancellationToken cancellationToken) {
    SetCurrentAnswer(*digitButton);
    // The colour is only for the display. The check works from the number itself.
    const std::string typed = ProblemDisplay::TypedAnswerColor(AnswerText());
    const std::string filledIn = FillQuestionMarks(CurrentProblem().ProblemText(), typed);
    co_await problemDisplay->DisplayProblem(filledIn, true, cancellationToken);
    co_await OnAnswered(cancellationToken);
}

void ProblemManualInputAnswerController::SetCurrentAnswer(const DigitButton& digitButton) {
    constexpr int Base = 10;
    // Withdraws the wrong answer that may be pending for the shorter number. The new source then
    // serves the number that includes this digit.
    answerChangedCancellationTokenSource.Cancel();
    answerChangedCancellationTokenSource = {};
    // Appends the digit on the right: 4 and then 2 give 0 * 10 + 4 = 4 and 4 * 10 + 2 = 42.
    currentAnswer = currentAnswer * Base + digitButton.DigitValue();
    // Counted from the number's text, so leading zeros take no room: 0 and then 5 is the one-digit
    // answer 5.
    currentNumberOfDigitsInAnswer = static_cast<int>(AnswerText().size());
    if (currentNumberOfDigitsInAnswer == maxNumberOfDigitsInAnswer)
        manualInputPanel->SetDigitButtonsInteractableState(false);
}

bool ProblemManualInputAnswerController::CheckIfAnswerIsCorrect() {
    // Options are compared as text, so the number must first be put in the form that LatexSymbols
    // gives it.
    const std::string typed = LatexSymbols::Formula(currentAnswer);
    return std::ranges::any_of(CurrentProblem().Options(),
                               [&](const ProblemOption& option) { return option.isCorrect && option.text == typed; });
}

Task<> ProblemManualInputAnswerController::OnAnswered(CancellationToken cancellationToken) {
    if (CheckIfAnswerIsCorrect())
        co_await OnCorrectAnswer(cancellationToken);
    else
        OnWrongAnswer().Forget();
}

Task<> ProblemManualInputAnswerController::OnCorrectAnswer(CancellationToken cancellationToken) {
    DisableAbilityToAnswer();
    RaiseAnswer(true);
    co_await problemDisplay->DisplayAnswer(CurrentProblem().ProblemText(), AnswerText(), true, cancellationToken);
    co_await ClearAnswer(false);
}

Task<> ProblemManualInputAnswerController::OnWrongAnswer() {
    // Taken before the first wait, so it stays tied to this number when a later digit replaces the
    // source.
    const CancellationToken changed = answerChangedCancellationTokenSource.Token();
    co_await Delay(wrongAnswerHangingDuration, changed);

    // Turns off the clearing key as well, so the flash is not interrupted by a tap.
    DisableAbilityToAnswer();
    const std::string& problem = CurrentProblem().ProblemText();
    // Not awaited, because the blink runs during the delay below.
    problemDisplay->DisplayAnswer(problem, AnswerText(), false, changed, wrongAnswerFlashingDuration).Forget();
    co_await Delay(wrongAnswerFlashingDuration, changed);

    RaiseAnswer(false);
    co_await ClearAnswer(false);
}

Task<> ProblemManualInputAnswerController::ClearAnswer(bool updateProblem, CancellationToken cancellationToken) {
    answerChangedCancellationTokenSource.Cancel();
    // Only the clearing key asks for this. The other callers leave the text on screen and the
    // state of the keys alone.
    if (updateProblem) {
        co_await problemDisplay->DisplayProblem(CurrentProblem().ProblemText(), true, cancellationToken);
        manualInputPanel->SetDigitButtonsInteractableState(true);
    }
    currentNumberOfDigitsInAnswer = 0;
    currentAnswer = 0;
}

void ProblemManualInputAnswerController::SetInteractable(bool isInteractable) const {
    manualInputPanel->SetDigitButtonsInteractableState(isInteractable);
    manualInputPanel->SetClearButtonInteractableState(isInteractable);
}

} // namespace Ondrel::KeltorMath::Problems
