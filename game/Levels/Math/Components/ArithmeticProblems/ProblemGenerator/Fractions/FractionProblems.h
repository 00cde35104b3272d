#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ComplexArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/Fraction.h"

// What the generators of fraction problems share.
namespace Ondrel::KeltorMath::Problems {

enum class FractionOperation {
    Default,
    DefaultWithWholes,
    DefaultWithInteger,
    GetWholePart,
    RemoveWholePart,
    Reduction,
    Multiplication,
    DifferentDenominators,
    DifferentDenominatorsWithWholes,
};

enum class FractionPart { Numerator, Denominator };

[[noreturn]] void FailAsUnsupported(FractionOperation operation);
[[noreturn]] void FailAsUnsupported(FractionPart part);

bool IsWhole(const Fraction& fraction);

/// A fraction that is shown as a mixed number.
Fraction MixedNumber(int wholes, int numerator, int denominator);

/// The expression equals "?", and the answer is among the options.
ComplexArithmeticProblem AskForFraction(const std::string& expression, const Fraction& answer,
                                        const std::vector<Fraction>& options);

} // namespace Ondrel::KeltorMath::Problems
