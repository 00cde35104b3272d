#pragma once

#include <string_view>

namespace Ondrel::KeltorMath::Problems {

/// `Mixed` names problems that combine several operations; it has no arithmetic and no symbol of its own.
enum class ArithmeticOperation { Addition, Subtraction, Multiplication, Division, Exponentiation, Mixed };

enum class ArithmeticProblemType {
    /// 3 + 4 = ?
    Default,
    /// 3 + ? = 7
    MissingOperand,
    /// ? + ? = 7, answered with an expression.
    Reverse,
    /// 3 + 4 = ?, answered with another expression.
    SameResult,
};

enum class CrossingTenOption { NotCrossingTen, MayCrossTen, MustCrossTen };

enum class SpecificOperandPosition { First, Second };

enum class DigitPlaceValue { Ones, Tens };

inline namespace ArithmeticOperationExtensions {

/// Sums and products wrap around, a quotient is truncated, and dividing by 0 gives 0. A power is computed in single
/// precision and kept within the range of `int`.
int Apply(ArithmeticOperation operation, int operand1, int operand2);

std::string_view StringSymbol(ArithmeticOperation operation);

/// True for + and -, false for × and ÷, and an error for the rest.
bool IsLowPriorityOperation(ArithmeticOperation operation);

/// The one of the four basic operations that undoes this one.
ArithmeticOperation Inverse(ArithmeticOperation operation);

} // namespace ArithmeticOperationExtensions
} // namespace Ondrel::KeltorMath::Problems
