/*
 * Calculates with the operations of arithmetic problems and gives their symbols, priority and
 * inverses. Each public function throws for an operation it has no answer for: `Mixed` is refused
 * throughout, and exponentiation also by the priority and inverse functions.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticOperation.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ProblemErrors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Ondrel::KeltorMath::Problems {
namespace {

// A float cannot hold every integer above 16777216, so 3^17 = 129140163 comes out rounded.
// Fractions are cut off: 2^-1 gives 0.
int SinglePrecisionPower(int base, int exponent) {
    using Limits = std::numeric_limits<int>;
    const float power = std::pow(static_cast<float>(base), static_cast<float>(exponent));
    // Infinity is caught before the clamp, which would turn it into the largest `int`. So 10^39
    // gives the smallest `int`, while 2^31, still finite, gives the largest.
    if (std::isinf(power))
        return Limits::min();
    // The clamp works in double because a float cannot hold the largest `int` exactly.
    return static_cast<int>(std::clamp<double>(power, Limits::min(), Limits::max()));
}

} // namespace

int ArithmeticOperationExtensions::Apply(ArithmeticOperation operation, int operand1, int operand2) {
    using enum ArithmeticOperation;
    // Signed overflow in `int` would be undefined, so the work is done in 64 bits and the cast
    // wraps the result: 2147483647 + 1 gives -2147483648. This also covers the smallest `int`
    // divided by -1.
    const std::int64_t wide = operand1;
    switch (operation) {
    case Addition: return static_cast<int>(wide + operand2);
    case Subtraction: return static_cast<int>(wide - operand2);
    case Multiplication: return static_cast<int>(wide * operand2);
    case Division: return operand2 == 0 ? 0 : static_cast<int>(wide / operand2);
    case Exponentiation: return SinglePrecisionPower(operand1, operand2);
    default: throw InvalidOperationArgumentError(operation);
    }
}

std::string_view ArithmeticOperationExtensions::StringSymbol(ArithmeticOperation operation) {
    using enum ArithmeticOperation;
    switch (operation) {
    case Addition: return "+";
    case Subtraction: return "-";
    case Multiplication: return "×";
    case Division: return "÷";
    case Exponentiation: return "^";
    default: throw InvalidOperationArgumentError(operation);
    }
}

bool ArithmeticOperationExtensions::IsLowPriorityOperation(ArithmeticOperation operation) {
    using enum ArithmeticOperation;
    switch (operation) {
    case Addition:
    case Subtraction: return true;
    case Multiplication:
    case Division: return false;
    default: throw ArithmeticOperationNotSupportedException(operation);
    }
}

ArithmeticOperation ArithmeticOperationExtensions::Inverse(ArithmeticOperation operation) {
    using enum ArithmeticOperation;
    switch (operation) {
    case Addition: return Subtraction;
    case Subtraction: return Addition;
    case Multiplication: return Division;
    case Division: return Multiplication;
    default: throw ArithmeticOperationNotSupportedException(operation);
    }
}

} // namespace Ondrel::KeltorMath::Problems
