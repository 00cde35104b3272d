#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"

#include <optional>

/// The plain two-operand problems that the generators build on. Each carries its limit as its option limit.
namespace Ondrel::KeltorMath::Problems::ProblemGeneratorBasic {

/// The limit bounds a sum or a minuend, both factors, or the divisor and the quotient.
ArithmeticProblem GenerateProblem(ArithmeticOperation operation, int upperLimit,
                                  std::optional<SpecificOperand> specificOperand = {});

/// The problem that goes on from the answer of `first`, which becomes its first operand.
ArithmeticProblem GenerateNextStep(const ArithmeticProblem& first, ArithmeticOperation operation);

/// A sum or a difference with the given value and operands from 1 to the limit.
ArithmeticProblem GenerateReverseOptionForOperation(ArithmeticOperation operation, int result, int upperLimit);

/// A sum within the limit whose smaller addend comes first.
ArithmeticProblem DrawAscendingSum(int upperLimit);

/// Whether the sum of two drawn addends may be asked for. The all too easy half-and-half passes only by chance.
bool AcceptSum(const ArithmeticProblem& sum);

} // namespace Ondrel::KeltorMath::Problems::ProblemGeneratorBasic
