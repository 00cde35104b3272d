/*
 * Supplies products and quotients for the reverse problems from lists of values or expressions
 * worked out in the constructors. The two multiplication generators fill the shared list of
 * results, from which their base also draws a wrong option, so it must be filled before the first
 * problem. Of the division generators, one keeps dividends and looks for a fitting divisor, while
 * the other keeps finished quotients and filters them. A value can be asked for only if it has a
 * second form, since the excluded expression uses up one.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Reverse/ReverseProductGenerators.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"

namespace Ondrel::KeltorMath::Problems {

using Expression = ProblemGeneratorReverse::Expression;
using enum ArithmeticOperation;

namespace {

/// Every product of two different factors of the range, once.
std::vector<int> DistinctProducts(int smallest, int largest) {
    std::vector<int> products;
    for (int first = smallest; first <= largest; ++first)
        for (int second = smallest; second < largest; ++second)
            if (first != second)
                AddDistinct(products, first * second);
    return products;
}

bool HasSeveralFactorings(int product, const DifferentLimits& limits) {
    int count = 0;
    // With limits of 20 and 5, 24 counts three times, as 12 × 2, 8 × 3 and 6 × 4. For 14 only 7 ×
    // 2 counts, because 7 is too large as a second factor, so it is left out.
    for (int small = 2; small <= limits.secondOperandUpperLimit; ++small)
        if (product % small == 0 && product / small <= limits.firstOperandUpperLimit)
            ++count;
    return count >= 2;
}

/// Large times small, wherever the same value can also be had from other factors.
std::vector<Expression> AmbiguousProducts(const DifferentLimits& limits) {
    std::vector<Expression> products;
    // A value appears once for each pair that makes it, so callers that want values must drop the
    // duplicates.
    for (int large = limits.secondOperandUpperLimit; large <= limits.firstOperandUpperLimit; ++large)
        for (int small = 2; small <= limits.secondOperandUpperLimit; ++small)
            if (HasSeveralFactorings(large * small, limits))
                products.push_back({large, small, Multiplication});
    return products;
}

bool IsFactor(int factor, int product, int largestPartner) {
    // Zero is tested first to keep it out of the division. For 24 with partners up to 10, 3 passes
    // with 8, but 2 fails with 12.
    return factor != 0 && product % factor == 0 && product / factor <= largestPartner;
}

} // namespace

ReverseProductGenerator::ReverseProductGenerator(ArithmeticProblemType problemType, int largestFactor,
                                                 bool nonCommutative)
    : ProblemGeneratorReverse(problemType), largestFactor(largestFactor), nonCommutative(nonCommutative) {}

Expression ReverseProductGenerator::GenerateCorrectOption(const Expression& excluded) const {
    constexpr int MaxRedraws = 3;
    const Expression first = DrawOtherThan(excluded, nonCommutative);
    Expression latest = first;
    // If 3 × 8 is excluded and `first` is 8 × 3, a redraw may find 4 × 6 and end the loop. It may
    // also bring back 3 × 8 itself, since these redraws do not rule it out, and then `first` is
    // returned. With nonCommutative set, `first` is already no swap and the loop does not run.
    for (int done = 0; done < MaxRedraws && latest.IsCommutativeTo(excluded); ++done)
        latest = GenerateNewOption(excluded.Result());
    return latest == excluded ? first : latest;
}

std::vector<Expression> ReverseProductGenerator::GenerateOptions(int result) const {
    const auto drawOtherResult = [&] {
        // This needs a value in the list other than the one asked for, or no draw can be accepted.
        return DrawUntil([this] { return TakeRandomItem(results); }, [result](int value) { return value != result; });
    };
    std::vector<Expression> wrong;
    FillDistinct(wrong, WrongOptionsCount - 1, [&] { return DrawShiftedOption(result); });
    FillDistinct(wrong, WrongOptionsCount, [&] { return GenerateNewOption(drawOtherResult()); });
    return wrong;
}

Expression ReverseProductGenerator::DrawShiftedOption(int result) const {
    Expression option = GenerateNewOption(result);
    // The reference lets the shift change whichever operand the coin picked, so 6 × 4 can become 8
    // × 4 or 6 × 2. As the other factor is not 0, the product always changes.
    int& factor = TossCoin() ? option.operand1 : option.operand2;
    factor = ShiftValue(factor, largestFactor);
    return option;
}

ProblemGeneratorReverseMultiplication::ProblemGeneratorReverseMultiplication(const Settings& settings)
    : ReverseProductGenerator(settings.problemType, settings.optionUpperLimit, settings.nonCommutative),
      settings(settings) {
    results = DistinctProducts(settings.optionLowerLimit, settings.optionUpperLimit);
}

Expression ProblemGeneratorReverseMultiplication::DrawExcluded() {
    // The stricter mode needs its own list: with factors from 2 to 10, 12 has both 2 × 6 and 3 ×
    // 4, but 6 has only 2 × 3 and its swap.
    return GenerateNewOption(TakeRandomItem(settings.nonCommutative ? settings.nonCommutativeResults : results));
}

Expression ProblemGeneratorReverseMultiplication::GenerateNewOption(int result) const {
    const bool mayPartnerBeOne = settings.optionLowerLimit <= 1;
    const int factor = DrawWhere(settings.optionLowerLimit, settings.optionUpperLimit, [&](int value) {
        // A factor equal to the result would have 1 as its partner, so with a lower limit of 2 the
        // value 6 is made from 2 and 3 but not from 6 × 1.
        return IsFactor(value, result, settings.optionUpperLimit) && (mayPartnerBeOne || value != result);
    });
    return {factor, result / factor, Multiplication};
}

ProblemGeneratorDifferentLimitsReverseMultiplication::ProblemGeneratorDifferentLimitsReverseMultiplication(
    const Settings& settings)
    : ReverseProductGenerator(settings.problemType, settings.firstOperandUpperLimit), settings(settings) {
    for (const Expression& product : AmbiguousProducts(settings))
        AddDistinct(results, product.Result());
}

Expression ProblemGeneratorDifferentLimitsReverseMultiplication::DrawExcluded() {
    // Removing the value also narrows the wrong options, as the one taken from the list can no
    // longer have a value that was asked for before.
    return GenerateNewOption(TakeAndRemoveRandomItem(results));
}

Expression ProblemGeneratorDifferentLimitsReverseMultiplication::GenerateNewOption(int result) const {
    const int factor = DrawWhere(1, settings.firstOperandUpperLimit,
                                 [&](int value) { return IsFactor(value, result, settings.secondOperandUpperLimit); });
    return {factor, result / factor, Multiplication};
}

ProblemGeneratorReverseDivision::ProblemGeneratorReverseDivision(const Settings& settings)
    : ProblemGeneratorReverse(settings.problemType),
      settings(settings),
      dividends(DistinctProducts(2, settings.optionUpperLimit)) {}

Expression ProblemGeneratorReverseDivision::DrawExcluded() {
    return GenerateNewOption(Draw(1, settings.optionUpperLimit - 1));
}

Expression ProblemGeneratorReverseDivision::GenerateNewOption(int result) const {
    // For a result of 4 and a limit of 10, 24 is accepted and gives 24 ÷ 6, while 56 is redrawn
    // because its divisor would be 14.
    const int dividend = DrawUntil([this] { return TakeRandomItem(dividends); },
                                   [&](int value) { return IsFactor(result, value, settings.optionUpperLimit); });
    return {dividend, dividend / result, Division};
}

std::vector<Expression> ProblemGeneratorReverseDivision::GenerateOptions(int result) const {
    const int limit = settings.optionUpperLimit;
    std::vector wrong{GenerateNewOption(DrawWhere(1, limit - 1, [result](int value) { return value != result; }))};
    // Options are told apart as expressions, so both may have the same value. That is bound to
    // happen near the edges: with a limit of 10, a result of 1 always moves to 3 and 9 always to
    // 7.
    FillDistinct(wrong, WrongOptionsCount, [&] { return GenerateNewOption(ShiftValue(result, limit)); });
    return wrong;
}

ProblemGeneratorDifferentLimitsReverseDivision::ProblemGeneratorDifferentLimitsReverseDivision(const Settings& settings)
    : ProblemGeneratorReverse(settings.problemType), settings(settings) {
    for (const Expression& product : AmbiguousProducts(settings)) {
        // Each product is divided both ways: 12 × 2 gives 24 ÷ 12 = 2 and 24 ÷ 2 = 12.
        AddDistinct(availableOptions, {product.Result(), product.operand1, Division});
        AddDistinct(availableOptions, {product.Result(), product.operand2, Division});
    }
}

Expression ProblemGeneratorDifferentLimitsReverseDivision::DrawExcluded() {
    return TakeRandomItem(Where(availableOptions, [this](const Expression& option) {
        // When the expression itself is shown, only quotients above the small limit are used. With
        // a small limit of 5, 24 ÷ 2 = 12 qualifies and 24 ÷ 12 = 2 does not.
        return problemType == ArithmeticProblemType::Reverse || option.Result() > settings.secondOperandUpperLimit;
    }));
}

Expression ProblemGeneratorDifferentLimitsReverseDivision::GenerateNewOption(int result) const {
    return TakeRandomItem(Where(availableOptions, [=](const Expression& option) { return option.Result() == result; }));
}

Expression ProblemGeneratorDifferentLimitsReverseDivision::GenerateCorrectOption(const Expression& excluded) const {
    // Filtering the list finds another form without redraws, but the list must hold at least two
    // quotients with this value.
    return TakeRandomItem(Where(availableOptions, [&](const Expression& option) {
        return option.Result() == excluded.Result() && option != excluded;
    }));
}

std::vector<Expression> ProblemGeneratorDifferentLimitsReverseDivision::GenerateOptions(int result) const {
    const auto others = Where(availableOptions, [=](const Expression& option) { return option.Result() != result; });
    // Only the first wrong option may be exactly 10 above the result, so at most one such option
    // is offered.
    const auto fillers = Where(others, [=](const Expression& option) { return option.Result() != result + 10; });
    std::vector wrong{TakeRandomItem(others)};
    FillDistinct(wrong, WrongOptionsCount, [&] { return TakeRandomItem(fillers); });
    return wrong;
}

} // namespace Ondrel::KeltorMath::Problems
