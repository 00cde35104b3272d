/*
 * Does exact arithmetic on fractions while keeping them in the form in which they were written.
 * The constructor is the gate for results too: it moves the sign to the numerator and refuses
 * zeros, so the other methods can divide by a positive denominator. Sums and differences go
 * through one helper that expands both operands, while division becomes multiplication by the
 * reciprocal. Because zero cannot be represented, an operation whose result is zero raises an
 * `ArgumentError`.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Model/Fraction.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/LatexSymbols.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ProblemErrors.h"

#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace Ondrel::KeltorMath::Problems {
namespace {

// Uses the same integer `Apply` as a problem's answer, so products here follow its overflow
// behaviour.
int WrappingProduct(int a, int b) {
    return Apply(ArithmeticOperation::Multiplication, a, b);
}

// Widening comes before `abs`, because the most negative int has no positive counterpart in int.
std::int64_t Magnitude(std::int64_t number) {
    return std::abs(number);
}

bool EitherIncludesWholes(const Fraction& a, const Fraction& b) {
    return a.IncludeWholes() || b.IncludeWholes();
}

// For 1/4 + 1/6 the common denominator is 12, the numerators become 3 and 2, and the result is
// 5/12. It is not reduced: 1/4 + 1/4 gives 2/4. Equal values subtracted leave a zero numerator,
// which the constructor refuses.
Fraction OverCommonDenominator(ArithmeticOperation operation, const Fraction& a, const Fraction& b) {
    const int common = LeastCommonMultiple(a.Denominator(), b.Denominator());
    const auto expanded = [common](const Fraction& fraction) {
        return WrappingProduct(fraction.AbsoluteNumerator(), common / fraction.Denominator());
    };
    return {Apply(operation, expanded(a), expanded(b)), common, EitherIncludesWholes(a, b)};
}

} // namespace

// A negative denominator hands its sign to the numerator, so 3/-4 is stored as -3/4 and compares
// equal to it. The checks in the body read the parameters, which hide the members of the same
// name.
Fraction::Fraction(int absoluteNumerator, int denominator, bool includeWholes)
    : absoluteNumerator(WrappingProduct(absoluteNumerator, denominator < 0 ? -1 : 1)),
      denominator(static_cast<int>(Magnitude(denominator))),
      includeWholes(includeWholes) {
    if (denominator == 0)
        throw Engine::ArgumentError("The denominator can't be 0!", "denominator");
    if (absoluteNumerator == 0)
        throw Engine::ArgumentError("The absoluteNumerator can't be 0!", "absoluteNumerator");
}

int Fraction::Wholes() const {
    // Working on the magnitude keeps the sign out of both parts: -7/3 has 2 wholes and an actual
    // numerator of 1.
    return static_cast<int>(Magnitude(absoluteNumerator) / denominator);
}

int Fraction::ActualNumerator() const {
    return static_cast<int>(Magnitude(absoluteNumerator) % denominator);
}

std::string Fraction::ToString() const {
    using namespace LatexSymbols;
    // The numerator goes in as text because `Piece` takes numbers as int, while the magnitude is
    // 64 bits wide.
    if (!includeWholes || Wholes() == 0)
        return Join({SignPrefix(), Frac(std::to_string(Magnitude(absoluteNumerator)), denominator)});
    // With wholes shown, 6/3 is written as 2 with no fraction beside it, and -7/3 as -2 followed
    // by 1/3.
    if (ActualNumerator() == 0)
        return Join({SignPrefix(), Wholes()});
    return Join({SignPrefix(), Wholes(), Frac(ActualNumerator(), denominator)});
}

bool Fraction::HasValueOf(const Fraction& other) const {
    // Cross-multiplying avoids division: 1/2 and 2/4 both give 4. The 64-bit products cannot
    // overflow for int factors.
    return std::int64_t{absoluteNumerator} * other.denominator == std::int64_t{other.absoluteNumerator} * denominator;
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    return OverCommonDenominator(ArithmeticOperation::Addition, a, b);
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return OverCommonDenominator(ArithmeticOperation::Subtraction, a, b);
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    return {WrappingProduct(a.AbsoluteNumerator(), b.AbsoluteNumerator()),
            WrappingProduct(a.Denominator(), b.Denominator()), EitherIncludesWholes(a, b)};
}

Fraction operator/(const Fraction& a, const Fraction& b) {
    // A negative divisor works because the reciprocal passes through the constructor: -2/3 turns
    // into 3/-2, stored as -3/2.
    return a * Revert(b);
}

Fraction ArithmeticOperationExtensions::Apply(ArithmeticOperation operation, const Fraction& a, const Fraction& b) {
    using enum ArithmeticOperation;
    switch (operation) {
    case Addition: return a + b;
    case Subtraction: return a - b;
    case Multiplication: return a * b;
    case Division: return a / b;
    default: throw InvalidOperationArgumentError(operation);
    }
}

bool FractionExtensions::IsReductable(const Fraction& fraction) {
    return GreatestCommonDivisor(fraction.AbsoluteNumerator(), fraction.Denominator()) != 1;
}

Fraction FractionExtensions::Reduce(const Fraction& fraction) {
    // The divisor is taken from magnitudes and is at least 1, so the sign survives: -6/8 is
    // divided by 2 and becomes -3/4.
    const int divisor = GreatestCommonDivisor(fraction.AbsoluteNumerator(), fraction.Denominator());
    return {fraction.AbsoluteNumerator() / divisor, fraction.Denominator() / divisor, fraction.IncludeWholes()};
}

// An operand of 0 raises an `ArgumentError` here and in `Divide`, as neither 0/1 nor 1/0 can be
// built.
Fraction FractionExtensions::Multiply(const Fraction& fraction, int operand) {
    return fraction * Fraction(operand, 1);
}

Fraction FractionExtensions::Divide(const Fraction& fraction, int operand) {
    return fraction * Fraction(1, operand);
}

Fraction FractionExtensions::Add(const Fraction& fraction, int operand) {
    // Zero is handled apart because `Fraction(0, 1)` would throw.
    return operand == 0 ? fraction : fraction + Fraction(operand, 1);
}

Fraction FractionExtensions::Subtract(const Fraction& fraction, int operand) {
    return operand == 0 ? fraction : fraction - Fraction(operand, 1);
}

Fraction FractionExtensions::Revert(const Fraction& fraction) {
    return {fraction.Denominator(), fraction.AbsoluteNumerator(), fraction.IncludeWholes()};
}

int MathExtensions::GreatestCommonDivisor(int a, int b) {
    return static_cast<int>(std::gcd(Magnitude(a), Magnitude(b)));
}

int MathExtensions::LeastCommonMultiple(int a, int b) {
    // For 4 and 6 the product 24 is divided by 2, giving 12. Inputs of opposite sign make the
    // product negative; denominators of fractions are positive, so that does not arise there.
    return Apply(ArithmeticOperation::Division, WrappingProduct(a, b), GreatestCommonDivisor(a, b));
}

int MathExtensions::LeastCommonMultiple(int a, int b, int c) {
    return LeastCommonMultiple(LeastCommonMultiple(a, b), c);
}

} // namespace Ondrel::KeltorMath::Problems
