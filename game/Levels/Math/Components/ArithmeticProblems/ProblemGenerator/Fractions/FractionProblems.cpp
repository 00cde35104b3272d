/*
 * Turns drawn fractions into finished problems, and throws for enum values a generator has no
 * branch for.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Fractions/FractionProblems.h"

#include "engine/Base/Names.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath::Problems {

void FailAsUnsupported(FractionOperation operation) {
    throw Engine::NotSupportedError(fmt::format("FractionOperation {} is not supported", Engine::EnumName(operation)));
}

void FailAsUnsupported(FractionPart part) {
    throw Engine::NotSupportedError(fmt::format("FractionPart {} is not supported", Engine::EnumName(part)));
}

bool IsWhole(const Fraction& fraction) {
    return fraction.ActualNumerator() == 0;
}

// Folds the wholes into the numerator, so 2 wholes and 3/4 are stored as 11/4. The flag affects
// how the fraction is written, and its value stays that of the improper fraction.
Fraction MixedNumber(int wholes, int numerator, int denominator) {
    return {numerator + denominator * wholes, denominator, /*includeWholes=*/true};
}

// The same answer must be among the options, since ToOptions compares them with it.
ComplexArithmeticProblem AskForFraction(const std::string& expression, const Fraction& answer,
                                        const std::vector<Fraction>& options) {
    return {LatexSymbols::Question(expression), answer.ToString(), ToOptions(options, answer)};
}

} // namespace Ondrel::KeltorMath::Problems
