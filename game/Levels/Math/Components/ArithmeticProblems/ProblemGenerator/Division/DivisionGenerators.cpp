/*
 * Draws divisions that leave no remainder and asks for the result or for a missing operand. The
 * first generator draws a division within its limits and, for three operands, divides the quotient
 * once more. The second draws a product and turns it around, so its division comes out even by
 * construction. Both check the problem type on construction and draw anew for each problem.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Division/DivisionGenerators.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;

ProblemGeneratorDivision::ProblemGeneratorDivision(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {
    // A count above the maximum fails here, at set-up. One below two fails only when a problem is
    // generated.
    if (settings.numberOfOperands > MaxNumberOfOperands)
        throw Engine::ArgumentError(fmt::format("The max numberOfOperands is {}!", MaxNumberOfOperands),
                                    "numberOfOperands");
}

ComplexArithmeticProblem ProblemGeneratorDivision::GenerateProblem() {
    const int count = settings.numberOfOperands;
    switch (count) {
    case 2: return GenerateTwoOperandsProblem();
    case 3: return GenerateThreeOperandsProblem();
    default: throw Engine::NotSupportedError(fmt::format("numberOfOperands = {} is not supported", count));
    }
}

ComplexArithmeticProblem ProblemGeneratorDivision::GenerateTwoOperandsProblem() const {
    if (problemType == ArithmeticProblemType::Default)
        return AskForResult(DrawDivision());
    const auto missing = settings.missingOperandPosition ? *settings.missingOperandPosition : DrawPosition();
    return AskForOperand(DrawDivision(), missing);
}

// The text chains both divisions, but answer and options come from the second one alone. For 48 by
// 6 and then by 2, the steps are 48 / 6 = 8 and 8 / 2 = 4, so the answer is 4. If an operand is
// missing, it is the last divisor, here 2, whatever missingOperandPosition says.
ComplexArithmeticProblem ProblemGeneratorDivision::GenerateThreeOperandsProblem() const {
    const auto [first, second] = DrawTwoDivisions();
    const std::string start = ConvertProblemToLatex(first);
    if (problemType == ArithmeticProblemType::Default)
        return IntegerProblem(Question(ConvertProblemToLatex(start, second.operand2, Division)), second);
    return IntegerProblem(Equation(ConvertProblemToLatex(start, QuestionMark, Division), second.CorrectAnswer()),
                          second.SolvedFor(SpecificOperandPosition::Second));
}

ArithmeticProblem ProblemGeneratorDivision::DrawDivision() const {
    const auto isLargeEnough = [this](const ArithmeticProblem& division) {
        return std::min(division.operand2, division.CorrectAnswer()) >= settings.optionLowerLimit;
    };
    return DrawUntil([this] { return ProblemGeneratorBasic::GenerateProblem(Division, settings.optionUpperLimit); },
                     isLargeEnough);
}

std::pair<ArithmeticProblem, ArithmeticProblem> ProblemGeneratorDivision::DrawTwoDivisions() const {
    const auto draw = [this] {
        const ArithmeticProblem first = DrawDivision();
        const int quotient = first.CorrectAnswer();
        // The test for zero must come before the remainder, since a lower limit of 0 would let a
        // zero divisor through to it.
        const auto divides = [quotient](int divisor) { return divisor != 0 && quotient % divisor == 0; };
        const int divisor = DrawWhere(settings.optionLowerLimit, quotient, divides);
        return std::pair(first, ArithmeticProblem{quotient, divisor, Division, settings.optionUpperLimit});
    };
    // Both steps are drawn again together, because some first quotients have no usable second
    // step. With a lower limit of 2, a quotient of 7 can only be divided by 7, which gives 1 and
    // is rejected each time.
    return DrawUntil(draw,
                     [this](const auto& steps) { return steps.second.CorrectAnswer() >= settings.optionLowerLimit; });
}

ProblemGeneratorDifferentLimitsDivision::ProblemGeneratorDifferentLimitsDivision(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorDifferentLimitsDivision::GenerateProblem() {
    const ArithmeticProblem product = settings.DrawProduct();
    // Solving the product for either factor gives the division: 15 * 6 = 90 becomes 90 / 6 = 15 or
    // 90 / 15 = 6.
    const ArithmeticProblem division = product.SolvedFor(DrawPosition());
    if (problemType == ArithmeticProblemType::MissingOperand)
        return settings.AskForRandomOperand(division);
    return settings.AskForResult(division);
}

} // namespace Ondrel::KeltorMath::Problems
