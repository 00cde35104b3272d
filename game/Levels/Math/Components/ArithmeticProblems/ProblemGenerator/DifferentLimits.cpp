/*
 * Multiplies a large number by a small one and asks for the result or for one operand. Both
 * questions build their options around the answer, with secondOperandUpperLimit as the reach,
 * instead of using the problem's own option generator.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/DifferentLimits.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;

namespace {

/// The answer, one that is ten away, and two that are less than `reach` away.
std::vector<int> GenerateNearbyOptions(int answer, int reach) {
    // With a reach of 10, an answer of 48 gets values from 39 to 57. Values below 1 are drawn
    // again, and a reach of 3 or more still leaves two choices above the answer.
    const auto drawNearby = [=] {
        const int distance = Draw(1, reach - 1);
        return TossCoin() ? answer - distance : answer + distance;
    };
    std::vector options{answer};
    // Going down is possible only above 10, so that the option stays positive: 48 gives 38 or 58,
    // but 10 always gives 20.
    options.push_back(TossCoin() && answer > 10 ? answer - 10 : answer + 10);
    FillDistinct(options, OptionsCount, [&] { return DrawUntil(drawNearby, [](int value) { return value >= 1; }); });
    return options;
}

} // namespace

ArithmeticProblem DifferentLimits::DrawProduct() const {
    const int large = Draw(secondOperandUpperLimit, firstOperandUpperLimit);
    return {large, Draw(2, secondOperandUpperLimit), ArithmeticOperation::Multiplication, firstOperandUpperLimit};
}

ComplexArithmeticProblem DifferentLimits::AskForResult(const ArithmeticProblem& problem) const {
    const int answer = problem.CorrectAnswer();
    return IntegerProblem(Question(ConvertProblemToLatex(problem)), answer,
                          GenerateNearbyOptions(answer, secondOperandUpperLimit));
}

ComplexArithmeticProblem DifferentLimits::AskForRandomOperand(const ArithmeticProblem& problem) const {
    const SpecificOperandPosition missing = DrawPosition();
    const int answer = problem.SolvedFor(missing).CorrectAnswer();
    return IntegerProblem(Equation(WithMissingOperand(problem, missing), problem.CorrectAnswer()), answer,
                          GenerateNearbyOptions(answer, secondOperandUpperLimit));
}

} // namespace Ondrel::KeltorMath::Problems
