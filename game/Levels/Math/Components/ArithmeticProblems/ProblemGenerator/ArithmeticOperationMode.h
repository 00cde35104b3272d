#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"

namespace Ondrel::KeltorMath::Problems {

/// One operation with an upper limit, and plain two-operand problems for it.
class ArithmeticOperationMode {
public:
    static constexpr int CustomModeUpperLimit = -1;

    ArithmeticOperationMode(ArithmeticOperation operation, int upperLimit)
        : operation(operation), upperLimit(upperLimit) {}

    ArithmeticOperation Operation() const { return operation; }
    int UpperLimit() const { return upperLimit; }
    bool IsTurnedOff() const { return upperLimit == 0; }
    bool IsCustomMode() const { return upperLimit == CustomModeUpperLimit; }

    /// A limit that admits no problem raises an `InvalidOperationError`.
    ArithmeticProblem GenerateNewProblem() const;

    /// "+(20)"
    std::string ToString() const;

    bool operator==(const ArithmeticOperationMode&) const = default;

private:
    ArithmeticProblem GenerateProblemForAddition() const;

    ArithmeticOperation operation;
    int upperLimit;
};

} // namespace Ondrel::KeltorMath::Problems
