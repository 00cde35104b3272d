/*
 * Draws one minuend and subtrahend that obey the limits and the crossing rule, then asks for the
 * result or for a missing operand. DrawDifference is the source for both kinds of problem. With
 * three operands, DrawSplit breaks the subtrahend into two parts, which leaves the result
 * unchanged, and the crossing rule is applied a second time to those parts.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Subtraction/ProblemGeneratorSubtraction.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;

ProblemGeneratorSubtraction::ProblemGeneratorSubtraction(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {
    // GenerateProblem reads any count other than 2 as 3, so the constructor has to reject the
    // rest.
    if (settings.numberOfOperands != 2 && settings.numberOfOperands != 3)
        throw Engine::ArgumentError("Number of operands should be 2 or 3!");
}

ComplexArithmeticProblem ProblemGeneratorSubtraction::GenerateProblem() {
    const bool hasTwoOperands = settings.numberOfOperands == 2;
    if (problemType == ArithmeticProblemType::MissingOperand)
        return hasTwoOperands ? GenerateMissingOperandProblem() : GenerateThreeOperandsMissingProblem();
    return hasTwoOperands ? AskForResult(DrawDifference()) : GenerateThreeOperandsProblem();
}

ComplexArithmeticProblem ProblemGeneratorSubtraction::GenerateMissingOperandProblem() const {
    const SpecificOperandPosition missing = DrawPosition();
    return AskForOperand(DrawDifference(), missing);
}

ComplexArithmeticProblem ProblemGeneratorSubtraction::GenerateThreeOperandsProblem() const {
    const ArithmeticProblem difference = DrawDifference();
    const std::vector<int> values = DrawOptionValues(difference);
    // The parts are never subtracted from each other in the question. Their text follows the
    // minuend's minus sign, so 15 - 8 with the parts 5 and 3 reads 15 - 5 - 3, which still makes
    // 7.
    const ArithmeticProblem parts = DrawSplit(difference.operand2);
    return IntegerProblem(Question(ConvertProblemToLatex(difference.operand1, parts.ToString(), Subtraction)),
                          difference.CorrectAnswer(), values);
}

ComplexArithmeticProblem ProblemGeneratorSubtraction::GenerateThreeOperandsMissingProblem() const {
    using enum SpecificOperandPosition;
    const ArithmeticProblem difference = DrawDifference();
    const ArithmeticProblem parts = DrawSplit(difference.operand2);
    // With the same numbers this asks for the gap in 15 - 5 - ? = 7, so the smaller part is the
    // unknown.
    const std::string left = ConvertProblemToLatex(difference.operand1, WithMissingOperand(parts, Second), Subtraction);
    return IntegerProblem(Equation(left, difference.CorrectAnswer()), parts.SolvedFor(Second));
}

ArithmeticProblem ProblemGeneratorSubtraction::DrawDifference() const {
    const bool asksForResult = problemType == ArithmeticProblemType::Default;
    // With three operands the subtrahend starts at 3, which leaves room for two parts of at least
    // 1.
    const OperandRange subtrahends{settings.numberOfOperands == 2 ? 1 : 3, settings.optionUpperLimit - 1};
    const int largestMinuend = asksForResult ? settings.resultUpperLimit : settings.resultUpperLimit - 1;
    const int optionLimit = asksForResult ? settings.resultUpperLimit : settings.optionUpperLimit;

    return Redraw([&]() -> std::optional<ArithmeticProblem> {
        const int subtrahend = Draw(settings.secondOperandRange.value_or(subtrahends));
        const int minuend = Draw(settings.firstOperandRange.value_or(OperandRange{subtrahend + 1, largestMinuend}));
        // A given minuend range may overlap the subtrahends, so the order is checked as well.
        // Crossing here means borrowing: 42 - 17 crosses because 2 < 7, while 47 - 12 does not. A
        // rejected pair is redrawn as a whole.
        if (minuend <= subtrahend || !AllowsCrossing(OnesDigit(minuend) < OnesDigit(subtrahend)))
            return std::nullopt;
        return ArithmeticProblem{minuend, subtrahend, Subtraction, optionLimit};
    });
}

ArithmeticProblem ProblemGeneratorSubtraction::DrawSplit(int subtrahend) const {
    const int limit = settings.optionUpperLimit;
    // Both parts must lie between 1 and the limit. Ones that make exactly 10 do not count as
    // crossing: 17 + 13 does not cross, 17 + 14 does.
    const int part = DrawWhere(1, limit, [&](int candidate) {
        const int rest = subtrahend - candidate;
        return rest >= 1 && rest <= limit && AllowsCrossing(OnesDigit(candidate) + OnesDigit(rest) > 10);
    });
    // With the larger part first, the pair is a difference that cannot be negative.
    const int larger = std::max(part, subtrahend - part);
    return {larger, subtrahend - larger, Subtraction, limit};
}

bool ProblemGeneratorSubtraction::AllowsCrossing(bool isCrossing) const {
    using enum CrossingTenOption;
    // A crossing problem is refused only by NotCrossingTen and any other only by MustCrossTen, so
    // MayCrossTen lets both through.
    return settings.crossingTenOption != (isCrossing ? NotCrossingTen : MustCrossTen);
}

} // namespace Ondrel::KeltorMath::Problems
