/*
 * Draws powers within the limits of a level and builds the wrong answers that go with them. A
 * caller first draws a power, then passes it with a matching text to AskForValue or AskForBase,
 * which collect the options around that same power. The options are kept distinct by what the
 * player compares: the values of powers in one case, signed bases in the other.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/Powers.h"

#include "engine/Base/Names.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath::Problems {
namespace {

bool IsOdd(int number) {
    return number % 2 != 0;
}

int GetRandomSign(int rootNumber) {
    constexpr float MinusRate = 0.25f;
    // A minus is possible for odd degrees alone. With an even one it would create a second right
    // answer, as (-3)^2 is 9 just like 3^2.
    return IsOdd(rootNumber) && Chance() <= MinusRate ? -1 : 1;
}

} // namespace

void FailAsUnsupported(ExponentiationProblemType type) {
    throw Engine::NotSupportedError(
        fmt::format("ExponentiationProblemType {} is not supported!", Engine::EnumName(type)));
}

ArithmeticProblem PowerDomain::PowerOf(int base, int exponent) const {
    return {base, exponent, ArithmeticOperation::Exponentiation, upperLimit};
}

ArithmeticProblem PowerDomain::GenerateRandomProblem() const {
    const int base = DrawBase();
    // The single exponent wins over the table, which in turn wins over the plain range.
    if (onePowerOnly)
        return PowerOf(base, exponents.end);
    return PowerOf(base, specificPowers.empty() ? Draw(exponents.start, exponents.end) : DrawExponentFromTable(base));
}

int PowerDomain::DrawBase() const {
    return Draw(bases.start, bases.end);
}

int PowerDomain::DrawExponentFromTable(int base) const {
    const auto hasBase = [base](const auto& entry) { return entry.first.HasValue(base); };
    // A base that no range covers and a base that two ranges cover both end here, so the lookup
    // below finds exactly one entry.
    if (std::ranges::count_if(specificPowers, hasBase) != 1)
        throw Engine::InvalidOperationError(fmt::format("The power table has no single entry for the base {}.", base));
    const PowerRange allowed = std::ranges::find_if(specificPowers, hasBase)->second;
    return Draw(allowed.start, allowed.end);
}

std::vector<ArithmeticProblem> PowerDomain::GenerateOptions(const ArithmeticProblem& power) const {
    const int base = power.operand1;
    const int exponent = power.operand2;
    const ArithmeticProblem swapped = power.SwipeOperands();

    std::vector options{power};
    // Swapping base and exponent is a typical slip: 2^3 = 8 offers 3^2 = 9. For 2^4 the swapped
    // 4^2 is also 16, so AddDistinct has to compare by value.
    if (PowerRange{smallestSwappedValue, upperLimit}.HasValue(swapped.CorrectAnswer()))
        AddDistinct(options, swapped, &ArithmeticProblem::CorrectAnswer);
    // Bases below 2 are skipped because 1 has the same value for every exponent. With exponents up
    // to 5, 2^3 gets 2^2 = 4 here and 2^4 = 16 below. The lower neighbour may fall below the
    // smallest exponent of the domain.
    if (base >= 2 && exponent >= 2)
        options.push_back(PowerOf(base, exponent - 1));
    if (base >= 2 && exponent < exponents.end)
        options.push_back(PowerOf(base, exponent + 1));
    FillDistinct(options, OptionsCount, [this] { return GenerateRandomProblem(); }, &ArithmeticProblem::CorrectAnswer);
    return options;
}

std::vector<int> PowerDomain::GenerateRootOptions(const ArithmeticProblem& power) const {
    const int base = power.operand1;
    const int degree = power.operand2;
    const auto withRandomSign = [degree](int value) { return GetRandomSign(degree) * value; };

    std::vector options{base};
    // The negated base is wrong for an odd degree, as (-3)^3 is -27 and not 27.
    if (TossCoin() && IsOdd(degree))
        options.push_back(-base);
    // The neighbours differ from the base in absolute value, so their random sign can't turn them
    // into it. A base of 2 gets no lower neighbour, which keeps 1 out at this step.
    if (base >= 3)
        options.push_back(withRandomSign(base - 1));
    if (base < bases.end)
        options.push_back(withRandomSign(base + 1));
    FillDistinct(options, OptionsCount, [&] { return withRandomSign(GenerateRandomProblem().operand1); });
    return options;
}

ComplexArithmeticProblem PowerDomain::AskForValue(std::string problemText, const ArithmeticProblem& power) const {
    std::vector<int> values;
    std::ranges::transform(GenerateOptions(power), std::back_inserter(values), &ArithmeticProblem::CorrectAnswer);
    return IntegerProblem(std::move(problemText), power.CorrectAnswer(), values);
}

ComplexArithmeticProblem PowerDomain::AskForBase(std::string problemText, const ArithmeticProblem& power) const {
    return IntegerProblem(std::move(problemText), power.operand1, GenerateRootOptions(power));
}

} // namespace Ondrel::KeltorMath::Problems
