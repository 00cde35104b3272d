/*
 * Turns arithmetic problems into question texts with answer options. AskForResult and
 * AskForOperand write the question and pass it to IntegerProblem, which takes its values from the
 * generator that the problem itself selects. An option is marked correct when it equals the
 * answer, so the values handed to IntegerProblem must contain that answer.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Options/ChoiceOptionsGenerators.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;

std::vector<int> DrawOptionValues(const ArithmeticProblem& problem) {
    return problem.GetOptionsGeneratorFor().Generate(problem);
}

std::vector<int> DrawTenfoldOptionValues(const ArithmeticProblem& inUnits) {
    std::vector<int> values = DrawOptionValues(inUnits);
    // Distinct values stay distinct when multiplied, and the answer goes along with them: for 30 +
    // 40 the caller passes 3 + 4, and the 7 becomes 70.
    for (int& value : values)
        value *= 10;
    return values;
}

std::vector<ProblemOption> DrawIntegerOptions(const ArithmeticProblem& problem) {
    return ToOptions(DrawOptionValues(problem), problem.CorrectAnswer());
}

ComplexArithmeticProblem IntegerProblem(std::string problemText, int answer, const std::vector<int>& values) {
    return {std::move(problemText), std::to_string(answer), ToOptions(values, answer)};
}

ComplexArithmeticProblem IntegerProblem(std::string problemText, const ArithmeticProblem& solution) {
    return IntegerProblem(std::move(problemText), solution.CorrectAnswer(), DrawOptionValues(solution));
}

ComplexArithmeticProblem AskForResult(const ArithmeticProblem& problem) {
    return IntegerProblem(Question(ConvertProblemToLatex(problem)), problem);
}

ComplexArithmeticProblem AskForOperand(const ArithmeticProblem& problem, SpecificOperandPosition missing) {
    return IntegerProblem(Equation(WithMissingOperand(problem, missing), problem.CorrectAnswer()),
                          problem.SolvedFor(missing));
}

} // namespace Ondrel::KeltorMath::Problems
