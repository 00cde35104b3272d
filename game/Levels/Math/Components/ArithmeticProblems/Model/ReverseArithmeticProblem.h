#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticOperation.h"

#include <string>
#include <vector>

namespace Ondrel::KeltorMath::Problems {

/// An expression that is offered as an answer.
struct ReverseArithmeticProblemOption {
    int operand1;
    int operand2;
    ArithmeticOperation operation;
    bool isCorrect = false;

    int Result() const { return Apply(operation, operand1, operand2); }

    /// Whether the other has the same operands the other way round, whatever its operation.
    bool IsCommutativeTo(const ReverseArithmeticProblemOption& other) const {
        return operand1 == other.operand2 && operand2 == other.operand1;
    }

    /// "3+4"
    std::string ToString() const;

    /// `isCorrect` does not count.
    bool operator==(const ReverseArithmeticProblemOption& other) const {
        return operand1 == other.operand1 && operand2 == other.operand2 && operation == other.operation;
    }
};

/// A result and the expressions that are offered for it.
class ReverseArithmeticProblem {
public:
    ReverseArithmeticProblem(int result, std::vector<ReverseArithmeticProblemOption> options)
        : options(std::move(options)), result(result) {}

    const std::vector<ReverseArithmeticProblemOption>& Options() const { return options; }
    int Result() const { return result; }

    /// "? + ? = 7"
    std::string ToString() const;

private:
    std::vector<ReverseArithmeticProblemOption> options;
    int result;
};

} // namespace Ondrel::KeltorMath::Problems
