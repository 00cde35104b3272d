#pragma once

#include "engine/Base/Errors.h"

#include <cstdint>

namespace Testing {

class DivisionByZeroError : public Engine::Error {
public:
    DivisionByZeroError() : Error("Division by zero.") {}
};

/// A fraction, or a root of one, that is never rounded. What does not fit raises an `OverflowError`; a sum with an
/// irrational term, or a root of a negative number, a `NotSupportedError`.
class ExactNumber {
public:
    explicit ExactNumber(std::int64_t integer) : numerator(integer) {}

    ExactNumber operator+(const ExactNumber& other) const;
    ExactNumber operator-(const ExactNumber& other) const { return *this + other * ExactNumber(-1); }
    ExactNumber operator*(const ExactNumber& other) const;
    ExactNumber operator/(const ExactNumber& other) const;

    ExactNumber Power(std::int64_t exponent) const;
    ExactNumber Root(std::int64_t rootDegree) const { return {numerator, denominator, degree * rootDegree}; }

    /// Any other number raises a `NotSupportedError`.
    std::int64_t ToInteger() const;

    bool operator==(const ExactNumber&) const = default;

private:
    /// Brings the number to its one form: the lowest terms under the lowest degree.
    ExactNumber(std::int64_t top, std::int64_t bottom, std::int64_t rootDegree);
    void LowerDegree();

    std::int64_t numerator;
    std::int64_t denominator = 1;
    std::int64_t degree = 1;
};

} // namespace Testing
