#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticOperation.h"

#include <string>

namespace Ondrel::KeltorMath::Problems {

class IChoiceOptionsGenerator;

/// Two operands and an operation: what an answer and its wrong options are computed from.
struct ArithmeticProblem {
    int operand1;
    int operand2;
    ArithmeticOperation operation;
    /// The bound that the option generators apply.
    int optionUpperLimit;

    int CorrectAnswer() const { return Apply(operation, operand1, operand2); }
    bool IsCorrectAnswer(int answerToCheck) const { return answerToCheck == CorrectAnswer(); }

    ArithmeticProblem SwipeOperands() const { return {operand2, operand1, operation, optionUpperLimit}; }

    /// This problem or `SwipeOperands()`, at the cost of one draw.
    ArithmeticProblem WithRandomSwipedOperands() const;

    /// The problem whose answer is this one's operand: 12 ÷ 3 gives 3 × 4 for the first and 12 ÷ 4 for the second.
    ArithmeticProblem SolvedFor(SpecificOperandPosition position) const;

    /// Whether a carry or a borrow arises in any place that both operands have, each place taken alone.
    bool IsCrossingTen() const;
    bool IsCrossingTenForDigits(int digitLeft, int digitRight) const;

    const IChoiceOptionsGenerator& GetOptionsGeneratorFor() const;

    /// "3 + 4", or "{2}^{3}" for a power.
    std::string ToString() const;

    bool operator==(const ArithmeticProblem&) const = default;
};

/// One of the operands of a longer sum or product.
struct ArithmeticOperand {
    /// An operand that is both preserved and missing raises an `ArgumentError`.
    explicit ArithmeticOperand(int operandValue, bool preserveOperand = false, bool isMissingOperand = false);

    std::string ToString() const { return std::to_string(operandValue); }

    int operandValue;
    /// It may not become the missing one.
    bool preserveOperand;
    /// It is shown as the question mark.
    bool isMissingOperand;
};

/// An operand that a drawn problem must have.
struct SpecificOperand {
    int value = 0;
    SpecificOperandPosition position = SpecificOperandPosition::First;
};

/// The values of one operand, both ends included.
struct OperandRange {
    int low;
    int high;
};

/// A range of bases or of exponents, both ends included.
struct PowerRange {
    int start;
    int end;

    bool HasValue(int value) const { return start <= value && value <= end; }
    std::string ToString() const;

    auto operator<=>(const PowerRange&) const = default;
};

constexpr int OnesDigit(int number) {
    return number % 10;
}

} // namespace Ondrel::KeltorMath::Problems
