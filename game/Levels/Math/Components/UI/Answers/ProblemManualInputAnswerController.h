#pragma once

#include "game/Levels/Math/Components/UI/Answers/ManualInputPanelDigit.h"
#include "game/Levels/Math/Components/UI/Answers/ProblemAnswerContoller.h"

namespace Ondrel::KeltorMath::Problems {

/// Answering on a keypad that has no key to confirm: the right number counts at once, and a wrong one only when the
/// player leaves it standing.
class ProblemManualInputAnswerController final : public ProblemAnswerContoller {
public:
    Ref<ManualInputPanelDigit> manualInputPanel;
    /// From 1 to 9, so that the number fits an `int`.
    int maxNumberOfDigitsInAnswer = 1;

    void Setup(ProblemDisplay& display) override;
    void UpdateCurrentProblem(ComplexArithmeticProblem problem) override;
    void EnableAbilityToAnswer() override { SetInteractable(true); }
    void DisableAbilityToAnswer() override { SetInteractable(false); }

private:
    using DigitButton = Vastrum::PracticeMode::DigitButton;

    static constexpr std::chrono::seconds wrongAnswerHangingDuration{4};
    static constexpr std::chrono::seconds wrongAnswerFlashingDuration{2};

    void OnDisable() override { answerChangedCancellationTokenSource.Cancel(); }

    Task<> OnDigitButtonClicked(Ref<DigitButton> digitButton, CancellationToken cancellationToken);
    void SetCurrentAnswer(const DigitButton& digitButton);
    bool CheckIfAnswerIsCorrect();
    Task<> OnAnswered(CancellationToken cancellationToken);
    Task<> OnCorrectAnswer(CancellationToken cancellationToken);
    Task<> OnWrongAnswer();
    Task<> ClearAnswer(bool updateProblem, CancellationToken cancellationToken = {});

    void SetInteractable(bool isInteractable) const;
    std::string AnswerText() const { return std::to_string(currentAnswer); }

    Ref<ProblemDisplay> problemDisplay;
    CancellationSource answerChangedCancellationTokenSource;
    int currentNumberOfDigitsInAnswer = 0;
    int currentAnswer = 0;
};

} // namespace Ondrel::KeltorMath::Problems
