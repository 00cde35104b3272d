#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticOperation.h"

#include <string>

namespace Ondrel::KeltorMath::Problems {

/// A fraction as it is written: nothing is reduced unless asked for, and 1/2 is not 2/4. It is never zero.
class Fraction {
public:
    /// A zero in either place raises an `ArgumentError`.
    Fraction(int absoluteNumerator, int denominator, bool includeWholes = false);

    /// The numerator of the improper fraction. It carries the sign.
    int AbsoluteNumerator() const { return absoluteNumerator; }
    int Denominator() const { return denominator; }

    /// Whether an improper fraction is shown as a mixed number.
    bool IncludeWholes() const { return includeWholes; }

    /// The whole part, and the numerator that is left beside it, both without sign.
    int Wholes() const;
    int ActualNumerator() const;

    std::string_view SignPrefix() const { return absoluteNumerator < 0 ? "-" : ""; }

    /// Math-text markup.
    std::string ToString() const;

    /// Whether both are the same number, however they are written.
    bool HasValueOf(const Fraction& other) const;

    bool operator==(const Fraction& other) const {
        return absoluteNumerator == other.absoluteNumerator && denominator == other.denominator;
    }

private:
    int absoluteNumerator;
    int denominator;
    bool includeWholes;
};

// Sums and differences are taken over the least common denominator. A result shows wholes when either operand does.
Fraction operator+(const Fraction& a, const Fraction& b);
Fraction operator-(const Fraction& a, const Fraction& b);
Fraction operator*(const Fraction& a, const Fraction& b);
Fraction operator/(const Fraction& a, const Fraction& b);

inline namespace ArithmeticOperationExtensions {

Fraction Apply(ArithmeticOperation operation, const Fraction& a, const Fraction& b);

} // namespace ArithmeticOperationExtensions

inline namespace FractionExtensions {

bool IsReductable(const Fraction& fraction);
Fraction Reduce(const Fraction& fraction);
Fraction Multiply(const Fraction& fraction, int operand);
Fraction Divide(const Fraction& fraction, int operand);
Fraction Add(const Fraction& fraction, int operand);
Fraction Subtract(const Fraction& fraction, int operand);

/// The reciprocal.
Fraction Revert(const Fraction& fraction);

} // namespace FractionExtensions

inline namespace MathExtensions {

int GreatestCommonDivisor(int a, int b);
int LeastCommonMultiple(int a, int b);
int LeastCommonMultiple(int a, int b, int c);

} // namespace MathExtensions
} // namespace Ondrel::KeltorMath::Problems
