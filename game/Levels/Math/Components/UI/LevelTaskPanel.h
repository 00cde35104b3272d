#pragma once

#include "engine/Async/CompletionSource.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/InputMode.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"
#include "game/Levels/Math/Components/UI/Answers/ProblemChoiceAnswerController.h"
#include "game/Levels/Math/Components/UI/Answers/ProblemManualInputAnswerController.h"

namespace Ondrel::KeltorMath::Problems {

/// Poses the problems of the played level. Its object also carries a `State`.
class LevelTaskPanel : public Component {
public:
    Ref<ProblemDisplay> problemDisplay;
    /// The objects of these two start hidden, and the level's input mode shows one.
    Ref<ProblemChoiceAnswerController> choiceAnswerController;
    Ref<ProblemManualInputAnswerController> manualInputAnswerController;
    Ref<TimelinePlayer> answersAppearTimeline;

    /// Once for each run of a level.
    void Setup();

    /// Completes when the problem can be answered. `WaitForUserAnswer` is about the new problem as soon as this
    /// returns.
    ///
    /// If the generator fails, the last problem is asked again. Without a last one, the player is taken back to the
    /// map.
    Task<> ShowNewProblem();

    /// Whether the first answer to the current problem is correct.
    Task<bool> WaitForUserAnswer() const { return currentProblemCompletionSource.GetTask(); }

    void EnableAbilityToAnswer() const { answerController->EnableAbilityToAnswer(); }
    void DisableAbilityToAnswer() const { answerController->DisableAbilityToAnswer(); }

private:
    ProblemAnswerContoller& AnswerControllerFor(InputMode inputMode) const;
    void GenerateNextProblem();
    Task<> DisplayNewProblem(const std::string& text, const CancellationToken& cancellationToken) const;
    void OnProblemAnswered(bool isCorrect) const { currentProblemCompletionSource.TrySetResult(isCorrect); }

    std::unique_ptr<ProblemGenerator> problemGenerator;
    Ref<ProblemAnswerContoller> answerController;
    std::optional<ComplexArithmeticProblem> currentProblem;
    CompletionSource<bool> currentProblemCompletionSource;
    CancellationSource currentProblemCancellationTokenSource;
};

} // namespace Ondrel::KeltorMath::Problems
