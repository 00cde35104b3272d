/*
 * Keeps the controller's own problem and gives each problem a fresh cancellation source, after
 * cancelling the one that the last answer's display waits with.
 */
#include "game/Levels/Math/Components/UI/Answers/ProblemAnswerContoller.h"

namespace Ondrel::KeltorMath::Problems {

void ProblemAnswerContoller::UpdateCurrentProblem(ComplexArithmeticProblem problem) {
    problemLife.Cancel();
    problemLife = CancellationSource::LinkedTo({DestroyToken()});
    currentProblem = std::move(problem);
}

ComplexArithmeticProblem& ProblemAnswerContoller::CurrentProblem() {
    return currentProblem ? *currentProblem : throw InvalidOperationError("No problem has been posed yet.");
}

} // namespace Ondrel::KeltorMath::Problems
