#pragma once

#include "engine/Base/Errors.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ComplexArithmeticProblem.h"

#include <limits>
#include <map>

// What the generators of powers and roots share. A root is kept as the power that it undoes.
namespace Ondrel::KeltorMath::Problems {

enum class ExponentiationProblemType {
    Default,
    TransformIntoExponentiation,
    SameBase,
    SamePower,
    PowerOfPower,
    DefaultRoot,
    SameRoot,
    PowerOfSameBase,
    SamePowerWithNumber,
    DoublePower,
};

[[noreturn]] void FailAsUnsupported(ExponentiationProblemType type);

/// The exponents that are allowed for each range of bases. The ranges must cover every base, and not overlap.
using PowerTable = std::map<PowerRange, PowerRange>;

/// The powers that a level may use.
struct PowerDomain {
    PowerRange bases;
    PowerRange exponents;
    /// Every exponent is the largest one.
    bool onePowerOnly = false;
    /// Unless it is empty, it takes the place of `exponents`.
    PowerTable specificPowers;
    /// The option limit of every power, and the largest value of a swapped one.
    int upperLimit;
    int smallestSwappedValue = std::numeric_limits<int>::min();

    ArithmeticProblem PowerOf(int base, int exponent) const;
    ArithmeticProblem GenerateRandomProblem() const;
    int DrawBase() const;
    int DrawExponentFromTable(int base) const;

    /// Four powers of different values: the given one, the slips that are typical for it, and random ones.
    std::vector<ArithmeticProblem> GenerateOptions(const ArithmeticProblem& power) const;

    /// Four different bases: that of the given power, its neighbours, and random ones. An odd degree allows a minus.
    std::vector<int> GenerateRootOptions(const ArithmeticProblem& power) const;

    /// The problem that is answered with the power's value.
    ComplexArithmeticProblem AskForValue(std::string problemText, const ArithmeticProblem& power) const;

    /// The problem that is answered with the power's base.
    ComplexArithmeticProblem AskForBase(std::string problemText, const ArithmeticProblem& power) const;
};

} // namespace Ondrel::KeltorMath::Problems
