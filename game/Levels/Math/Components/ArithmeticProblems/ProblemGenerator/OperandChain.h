#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ComplexArithmeticProblem.h"

#include <span>
#include <vector>

namespace Ondrel::KeltorMath::Problems {

/// A sum or a product of any number of operands.
struct OperandChain {
    ArithmeticOperation operation;
    std::vector<ArithmeticOperand> operands;

    int Value() const { return ValueOf(operands); }

    /// The operands joined by the symbol, with a question mark for a missing one.
    std::string ToLatex() const;

    /// "3 + 4 + 5 = ?"
    ComplexArithmeticProblem AskForResult(int optionUpperLimit) const;

    /// "3 + ? + 5 = 12". It marks one of the operands that are not preserved as missing.
    ComplexArithmeticProblem AskForOperand(int optionUpperLimit);

private:
    int ValueOf(std::span<const ArithmeticOperand> some) const;
};

} // namespace Ondrel::KeltorMath::Problems
