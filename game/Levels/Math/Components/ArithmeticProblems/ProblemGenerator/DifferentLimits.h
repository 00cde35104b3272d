#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ComplexArithmeticProblem.h"

namespace Ondrel::KeltorMath::Problems {

/// The settings of the generators that multiply a large number by a small one, or undo that.
struct DifferentLimits {
    /// The largest value of the large number.
    int firstOperandUpperLimit;
    /// The largest value of the small number, and the smallest of the large one.
    int secondOperandUpperLimit;
    ArithmeticProblemType problemType = ArithmeticProblemType::Default;

    /// The large number times the small one.
    ArithmeticProblem DrawProduct() const;

    // These offer options close to the answer: those of the times table would be no challenge here.
    ComplexArithmeticProblem AskForResult(const ArithmeticProblem& problem) const;
    ComplexArithmeticProblem AskForRandomOperand(const ArithmeticProblem& problem) const;
};

} // namespace Ondrel::KeltorMath::Problems
