/*
 * Derives new facts and new problems from an arithmetic problem: a variant with its operands
 * swapped, the inverse problem that solves for one operand, and whether a carry or borrow occurs.
 * The methods are const and return new values, so a problem stays as it was built. The digit check
 * walks the places that both operands share and asks the per-digit rule about one pair at a time.
 * Text forms and the validation of a longer sum's operand complete the model.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"

#include "core/System/Extensions/EnumerableExtensions.h"
#include "core/System/Extensions/IntegerExtensions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/LatexSymbols.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ProblemErrors.h"

#include <fmt/core.h>

#include <array>

namespace Ondrel::KeltorMath::Problems {

// The swap is not limited to operations that commute: 7 - 3 can come back as 3 - 7, with a
// different answer.
ArithmeticProblem ArithmeticProblem::WithRandomSwipedOperands() const {
    return Core::EnumerableExtensions::TakeRandomItem(std::array{*this, SwipeOperands()});
}

ArithmeticProblem ArithmeticProblem::SolvedFor(SpecificOperandPosition position) const {
    const bool isFirst = position == SpecificOperandPosition::First;
    const int known = isFirst ? operand2 : operand1;
    // Addition and multiplication undo the same way for both operands: for 3 + 4, the first is 7 -
    // 4 and the second 7 - 3.
    if (operation == ArithmeticOperation::Addition || operation == ArithmeticOperation::Multiplication)
        return {CorrectAnswer(), known, Inverse(operation), optionUpperLimit};
    // Here the sides differ. The first operand is rebuilt with the inverse operation, the second
    // by repeating the operation on the answer: 9 - 4 gives 4 + 5 for the first and 9 - 5 for the
    // second.
    return {known, CorrectAnswer(), isFirst ? Inverse(operation) : operation, optionUpperLimit};
}

bool ArithmeticProblem::IsCrossingTen() const {
    using namespace Core::IntegerExtensions;
    // Places that the shorter operand lacks are not compared, so 47 + 5 is judged by 7 + 5 alone.
    const int sharedRanks = std::min(NumberOfDigits(operand1), NumberOfDigits(operand2));
    for (int rank = 1; rank <= sharedRanks; ++rank)
        if (IsCrossingTenForDigits(GetDigitOfRank(operand1, rank), GetDigitOfRank(operand2, rank)))
            return true;
    return false;
}

bool ArithmeticProblem::IsCrossingTenForDigits(int digitLeft, int digitRight) const {
    using enum ArithmeticOperation;
    switch (operation) {
    case Addition: return digitLeft + digitRight > 9;
    case Subtraction: return digitLeft < digitRight;
    case Multiplication:
    case Division:
    case Exponentiation:
    case Mixed: return false;
    }
    // Reached when the value matches none of the enumerators above, since the switch has no
    // default.
    throw ArithmeticOperationNotSupportedException(operation);
}

std::string ArithmeticProblem::ToString() const {
    if (operation == ArithmeticOperation::Exponentiation)
        return LatexSymbols::Power(operand1, operand2);
    return LatexSymbols::Join({operand1, " ", StringSymbol(operation), " ", operand2});
}

ArithmeticOperand::ArithmeticOperand(int operandValue, bool preserveOperand, bool isMissingOperand)
    : operandValue(operandValue), preserveOperand(preserveOperand), isMissingOperand(isMissingOperand) {
    // Both flags default to false, so a plain operand passes.
    if (preserveOperand && isMissingOperand)
        throw Engine::ArgumentError("preserveOperand and isMissingOperand can't have value(true) at the same time.");
}

std::string PowerRange::ToString() const {
    // Doubled braces are how fmt writes a literal brace.
    return fmt::format("PowerRange {{ Start = {}, End = {} }}", start, end);
}

} // namespace Ondrel::KeltorMath::Problems
