/*
 * Builds sums and differences of fractions that must first be brought to a common denominator.
 * Each generator settles on different denominators, then redraws the numerators until the result
 * over the least common multiple is positive, not a whole number of its own and small enough for
 * optionUpperLimit. Two plain fractions and mixed numbers share AcceptsParts for this and finish
 * in Ask; three fractions do the check inline and reduce their answer.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/LatexSymbols.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Fractions/ProblemGeneratorFraction.h"

// The kinds of `ProblemGeneratorFraction` whose operands have different denominators.
namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;

namespace {

// Expands a fraction without building a new one: 3/4 over 12 gives 3 * (12 / 4) = 9.
// commonDenominator must be a multiple of the fraction's own, or the integer division would drop a
// remainder.
int NumeratorOver(int commonDenominator, const Fraction& fraction) {
    return fraction.AbsoluteNumerator() * (commonDenominator / fraction.Denominator());
}

bool AreDifferent(const std::pair<int, int>& denominators) {
    return denominators.first != denominators.second;
}

} // namespace

ComplexArithmeticProblem
ProblemGeneratorFraction::GenerateDifferentDenominatorsProblem(ArithmeticOperation operation) const {
    // The range of denominators must hold at least two values, or no pair could be accepted.
    const auto denominators =
        DrawUntil([this] { return std::pair{DrawDenominator(), DrawDenominator()}; }, AreDifferent);
    const auto drawOver = [this](int denominator) {
        // Proper fractions need a denominator of at least 2, since the largest numerator is one
        // below it.
        const int largest = settings.forbidImproperFractions ? denominator - 1 : settings.denominatorUpperlimit;
        return Fraction(Draw(1, largest), denominator);
    };
    const auto [left, right] =
        DrawUntil([&] { return std::pair{drawOver(denominators.first), drawOver(denominators.second)}; },
                  [&](const auto& parts) { return AcceptsParts(parts.first, parts.second, operation); });
    return Ask(left, right, operation, OptionStyle::Plain);
}

ComplexArithmeticProblem ProblemGeneratorFraction::GenerateThreeFractionsDifferentDenominatorsProblem() const {
    // Needs a range of at least three values, because all three must differ.
    const auto denominators = DrawUntil(
        [this] { return std::array{DrawDenominator(), DrawDenominator(), DrawDenominator()}; },
        [](const auto& drawn) { return drawn[0] != drawn[1] && drawn[0] != drawn[2] && drawn[1] != drawn[2]; });
    const int common = LeastCommonMultiple(denominators[0], denominators[1], denominators[2]);
    const auto [firstOperation, secondOperation] = DrawBothOperations();
    const auto drawOver = [this](int denominator) {
        return Fraction(Draw(1, settings.denominatorUpperlimit), denominator);
    };

    return Redraw([&]() -> std::optional<ComplexArithmeticProblem> {
        const std::array parts{drawOver(denominators[0]), drawOver(denominators[1]), drawOver(denominators[2])};
        // Works from left to right in numerators over the common denominator. 1/2 + 2/3 - 1/4 has
        // 12 in common: 6 + 8 = 14, then 14 - 3 = 11, so the answer is 11/12. The value halfway is
        // not tested, just the final one.
        const int halfway = Apply(firstOperation, NumeratorOver(common, parts[0]), NumeratorOver(common, parts[1]));
        const int numerator = Apply(secondOperation, halfway, NumeratorOver(common, parts[2]));
        if (numerator < 1 || numerator > settings.optionUpperLimit || numerator % common == 0 ||
            std::ranges::any_of(parts, IsWhole))
            return std::nullopt;

        // The limit above applies to the numerator before reduction: 10/12 is judged by its 10 and
        // then becomes 5/6.
        const Fraction answer = Reduce({numerator, common});
        const std::string start = ConvertProblemToLatex(parts[0], parts[1], firstOperation);
        return AskForFraction(ConvertProblemToLatex(start, parts[2], secondOperation), answer,
                              GenerateOptions(answer, OptionStyle::Plain));
    });
}

ComplexArithmeticProblem
ProblemGeneratorFraction::GenerateDifferentDenominatorsWithWholesProblem(ArithmeticOperation operation) const {
    const bool isSubtraction = operation == ArithmeticOperation::Subtraction;
    const int limit = settings.denominatorUpperlimit;
    // In a difference the first denominator is the smaller one, once equal pairs are rejected.
    // Together with a first part at least as large, this makes the first fractional part the
    // greater, so nothing is borrowed from the wholes: 4 3/5 - 1 2/7 leaves 3 and 11/35.
    const auto drawDenominators = [&] {
        const int second = DrawDenominator();
        return std::pair(Draw(settings.denominatorLowerLimit, isSubtraction ? second : limit), second);
    };
    const auto drawLargerFirst = [&] {
        const int second = Draw(1, limit);
        return std::pair(Draw(isSubtraction ? second : 1, limit), second);
    };
    const auto [d1, d2] = DrawUntil(drawDenominators, AreDifferent);

    return Redraw([&]() -> std::optional<ComplexArithmeticProblem> {
        const auto [part1, part2] = drawLargerFirst();
        const auto [wholes1, wholes2] = drawLargerFirst();
        // Rejects a part that divides its denominator, such as 1/5, 2/6 or 5/5.
        if (d1 % part1 == 0 || d2 % part2 == 0 || !AcceptsParts({part1, d1}, {part2, d2}, operation))
            return std::nullopt;
        const Fraction left = MixedNumber(wholes1, part1, d1);
        const Fraction right = MixedNumber(wholes2, part2, d2);
        // AcceptsParts rules out a result of exactly one whole, but not of several: the parts 5/4
        // and 9/12 add up to 24/12, which is caught here.
        if (IsWhole(Apply(operation, left, right)))
            return std::nullopt;
        return Ask(left, right, operation, OptionStyle::DrawnWithWholes);
    });
}

// The operation runs on the numerators alone, which yields the result's numerator for a sum or a
// difference. 3/4 - 1/6 becomes 9 - 2 = 7 over 12 and passes if optionUpperLimit is at least 7.
bool ProblemGeneratorFraction::AcceptsParts(const Fraction& left, const Fraction& right,
                                            ArithmeticOperation operation) const {
    const int common = LeastCommonMultiple(left.Denominator(), right.Denominator());
    const int numerator = Apply(operation, NumeratorOver(common, left), NumeratorOver(common, right));
    return numerator >= 1 && numerator <= settings.optionUpperLimit && numerator != common && !IsWhole(left) &&
           !IsWhole(right);
}

} // namespace Ondrel::KeltorMath::Problems
