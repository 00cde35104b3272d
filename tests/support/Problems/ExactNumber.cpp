/*
 * Calculates with fractions and their roots in whole 64-bit numbers, so that results can be
 * compared exactly. A value is the root, of the given degree, of numerator over denominator;
 * degree 1 is a plain fraction. The operators combine these parts with helpers that throw on
 * overflow, and pass them to the private constructor. It reduces them to one form, on which the
 * member-wise `==` relies.
 */
#include "tests/support/Problems/ExactNumber.h"

#include <cmath>
#include <numeric>
#include <optional>

namespace Testing {
namespace {

std::int64_t Times(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        throw Engine::OverflowError("The product does not fit 64 bits.");
    return product;
}

std::int64_t Plus(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw Engine::OverflowError("The sum does not fit 64 bits.");
    return sum;
}

std::int64_t Raise(std::int64_t base, std::int64_t exponent) {
    std::int64_t power = 1;
    for (; exponent > 0; --exponent)
        power = Times(power, base);
    return power;
}

std::optional<std::int64_t> WholeRoot(std::int64_t radicand, std::int64_t degree) {
    // The floating-point guess may be off, so it is raised back and compared: 8 with degree 3
    // gives 2, but 10 with degree 2 guesses 3, and 9 is not 10.
    const std::int64_t guess = std::llround(std::pow(radicand, 1.0L / degree));
    return Raise(guess, degree) == radicand ? std::optional(guess) : std::nullopt;
}

} // namespace

ExactNumber::ExactNumber(std::int64_t top, std::int64_t bottom, std::int64_t rootDegree) : degree(rootDegree) {
    if (bottom == 0)
        throw DivisionByZeroError();
    // Carries the sign of the bottom, which keeps the denominator positive: 6/-4 has the divisor
    // -2 and becomes -3/2.
    const std::int64_t divisor = std::gcd(top, bottom) * (bottom < 0 ? -1 : 1);
    numerator = top / divisor;
    denominator = bottom / divisor;
    if (degree > 1 && numerator < 0)
        throw Engine::NotSupportedError("A root of a negative number.");
    LowerDegree();
}

void ExactNumber::LowerDegree() {
    // Goes from the largest factor down, so one success is enough. The sixth root of 4/9 fails at
    // 6 and 3, and at 2 becomes the cube root of 2/3.
    for (std::int64_t factor = degree; factor > 1; --factor) {
        const auto top = degree % factor == 0 ? WholeRoot(numerator, factor) : std::nullopt;
        if (const auto bottom = WholeRoot(denominator, factor); top && bottom) {
            numerator = *top;
            denominator = *bottom;
            degree /= factor;
            return;
        }
    }
}

ExactNumber ExactNumber::operator+(const ExactNumber& other) const {
    if (degree != 1 || other.degree != 1)
        throw Engine::NotSupportedError("A sum with an irrational term.");
    return {Plus(Times(numerator, other.denominator), Times(other.numerator, denominator)),
            Times(denominator, other.denominator), 1};
}

ExactNumber ExactNumber::operator*(const ExactNumber& other) const {
    // Both are brought under a common degree: √2 times the cube root of 3 is the sixth root of 8 ×
    // 9 = 72.
    const std::int64_t common = std::lcm(degree, other.degree);
    const auto combine = [&](std::int64_t mine, std::int64_t theirs) {
        return Times(Raise(mine, common / degree), Raise(theirs, common / other.degree));
    };
    return {combine(numerator, other.numerator), combine(denominator, other.denominator), common};
}

ExactNumber ExactNumber::operator/(const ExactNumber& other) const {
    // Multiplies by the reciprocal; a zero divisor puts 0 at the bottom, where the constructor
    // throws.
    return *this * ExactNumber(other.denominator, other.numerator, other.degree);
}

ExactNumber ExactNumber::Power(std::int64_t exponent) const {
    if (exponent < 0)
        return ExactNumber(1) / Power(-exponent);
    return {Raise(numerator, exponent), Raise(denominator, exponent), degree};
}

std::int64_t ExactNumber::ToInteger() const {
    if (denominator != 1 || degree != 1)
        throw Engine::NotSupportedError("An integer is needed here.");
    return numerator;
}

} // namespace Testing
