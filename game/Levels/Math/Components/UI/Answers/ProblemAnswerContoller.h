#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ComplexArithmeticProblem.h"
#include "game/Levels/Math/Components/UI/Display/ProblemDisplay.h"

namespace Ondrel::KeltorMath::Problems {

/// A way to answer the problems of a level.
class ProblemAnswerContoller : public Component {
public:
    /// Once for each run of a level.
    virtual void Setup(ProblemDisplay& display) = 0;

    /// Also ends whatever is still being shown of the last answer.
    virtual void UpdateCurrentProblem(ComplexArithmeticProblem problem);

    virtual void EnableAbilityToAnswer() = 0;
    virtual void DisableAbilityToAnswer() = 0;

    /// Emitted with whether the answer is correct, once answering has been disabled.
    const Signal<bool>& OnProblemAnswered() const { return problemAnswered; }

protected:
    /// Raises an `InvalidOperationError` before the first problem.
    ComplexArithmeticProblem& CurrentProblem();

    /// Cancelled by the next problem, and when this is destroyed. A shot can be over long before its answer has
    /// finished blinking, so all that follows an answer waits with this token.
    CancellationToken ProblemToken() const { return problemLife.Token(); }

    void RaiseAnswer(bool isCorrect) { problemAnswered.Emit(isCorrect); }

private:
    std::optional<ComplexArithmeticProblem> currentProblem;
    CancellationSource problemLife;
    Signal<bool> problemAnswered;
};

} // namespace Ondrel::KeltorMath::Problems
