/*
 * Builds a problem around one expression that is drawn first and kept out of the correct answer.
 * Its result fixes everything after it: the correct option is another expression with that result,
 * and the subclass supplies the wrong ones. The problem type then decides whether the text shows
 * the excluded expression or only its operation and result. Callers that already have a result
 * enter through GenerateOptionsForResult, which skips DrawExcluded.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Reverse/ProblemGeneratorReverse.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using Expression = ProblemGeneratorReverse::Expression;

ProblemGeneratorReverse::ProblemGeneratorReverse(ArithmeticProblemType problemType)
    : ProblemGenerator(problemType, AllowedProblemTypes) {}

Expression ProblemGeneratorReverse::DrawOtherThan(const Expression& excluded, bool nonCommutative) const {
    const auto differs = [&](const Expression& candidate) {
        return candidate != excluded && !(nonCommutative && candidate.IsCommutativeTo(excluded));
    };
    return DrawUntil([this, result = excluded.Result()] { return GenerateNewOption(result); }, differs);
}

int ProblemGeneratorReverse::ShiftValue(int value, int upperLimit) {
    constexpr int Shift = 2;
    // The coin picks the direction to try first. With a limit of 10, 9 always becomes 7 and 2
    // always becomes 4, while 5 can become 3 or 7. The limit must be at least 4 for every value in
    // range to have a way to go.
    const bool goesUp = TossCoin() ? value + Shift <= upperLimit : value - Shift < 1;
    return goesUp ? value + Shift : value - Shift;
}

ComplexArithmeticProblem ProblemGeneratorReverse::GenerateProblem() {
    auto [options, excluded] = GenerateAllOptions(DrawExcluded());
    const int result = excluded.Result();
    std::string text = problemType == ArithmeticProblemType::SameResult
                           ? Question(ConvertProblemToLatex(excluded))
                           : Equation(ConvertProblemToLatex(QuestionMark, QuestionMark, excluded.operation), result);
    return {std::move(text), std::to_string(result), std::move(options)};
}

auto ProblemGeneratorReverse::GenerateAllOptions(const Expression& excluded) const -> OptionsForResult {
    const int result = excluded.Result();
    const Expression correct = GenerateCorrectOption(excluded);
    std::vector<Expression> expressions = GenerateOptions(result);
    expressions.insert(expressions.begin(), correct);
    // Correctness is judged by value and not by position, so any expression that happens to reach
    // the result would be marked as correct too.
    for (Expression& expression : expressions)
        expression.isCorrect = expression.Result() == result;

    const auto show = [](const Expression& expression) { return ConvertProblemToLatex(expression); };
    return {ToOptions(expressions, show, &Expression::isCorrect), excluded};
}

} // namespace Ondrel::KeltorMath::Problems
