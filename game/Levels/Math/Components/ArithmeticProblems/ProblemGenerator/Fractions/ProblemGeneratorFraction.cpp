/*
 * Draws the operands of a fraction problem, works out the answer and surrounds it with wrong
 * options. GenerateProblem picks an operation and a branch from the settings; the branch draws
 * operands, redrawing those that would make a poor question, and ends in AskForFraction, directly
 * or through Ask. Except for scaling by an integer, which brings its own option values, the wrong
 * options come from GenerateOptions, which needs the finished answer first. The settings are read
 * and not changed, so problems do not depend on one another.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Fractions/ProblemGeneratorFraction.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;
namespace Basic = ProblemGeneratorBasic;

namespace {

// Numerators are drawn with a limit of one less than the denominator, so this leaves them a limit
// of at least 3. The upper limits in the settings must leave room above it.
constexpr int SmallestSharedDenominator = 4;

/// A fraction times or divided by an integer: the operation applies to the numerator alone.
struct IntegerScaling {
    int denominator;
    ArithmeticProblem numerators;
    std::vector<int> optionValues;

    Fraction Shown() const { return {numerators.operand1, denominator}; }
    Fraction Answer() const { return {numerators.CorrectAnswer(), denominator}; }

    // Takes 3/8 times 2: neither number is 1, both 3 and 6 fit into 8, and 3/8 is in lowest terms,
    // so it passes unless 0 or 8 is among the option values. 5/8 times 2 fails, as 10 exceeds 8.
    // Option values of 0 or the full denominator would be whole numbers and stand out among the
    // fractions.
    bool IsWorthAsking() const {
        const bool isTrivial = numerators.operand1 == 1 || numerators.operand2 == 1;
        const bool isProper = std::max(numerators.operand1, numerators.CorrectAnswer()) <= denominator;
        const bool hasWholeOption = Contains(optionValues, 0) || Contains(optionValues, denominator);
        return !isTrivial && isProper && !hasWholeOption && !IsReductable(Shown());
    }

    std::vector<Fraction> DrawOptions() const {
        constexpr float SlipThreshold = 0.8f;
        std::vector<Fraction> options;
        options.reserve(optionValues.size());
        for (const int value : optionValues)
            options.emplace_back(value, denominator);
        // Now and then a product gets an option that imitates a typical slip: turning the fraction
        // over, or dividing by the integer instead of multiplying.
        if (numerators.operation == Multiplication && Chance() > SlipThreshold) {
            // Makes room by dropping the first option that is not the answer, so the number of
            // options stays the same and the correct one survives.
            options.erase(options.begin() + (options.front() == Answer() ? 1 : 0));
            options.push_back(TossCoin() ? Revert(Answer()) : Divide(Answer(), numerators.operand2));
        }
        return options;
    }
};

} // namespace

ProblemGeneratorFraction::ProblemGeneratorFraction(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

// The operation drawn here goes unused when there are three fractions, because those branches draw
// an ordered pair of their own. Any numberOfOperands other than 2 leads to them.
ComplexArithmeticProblem ProblemGeneratorFraction::GenerateProblem() {
    const ArithmeticOperation operation = TakeRandomItem(settings.arithmeticOperations);
    const bool hasTwo = settings.numberOfOperands == 2;
    switch (settings.fractionOperation) {
    case FractionOperation::Default:
        return hasTwo ? GenerateDefaultProblem(operation) : GenerateThreeFractionsDefaultProblem();
    case FractionOperation::DefaultWithWholes: return GenerateDefaultWithWholesProblem(operation);
    case FractionOperation::DefaultWithInteger: return GenerateDefaultWithIntegerProblem(operation);
    case FractionOperation::DifferentDenominators:
        return hasTwo ? GenerateDifferentDenominatorsProblem(operation)
                      : GenerateThreeFractionsDifferentDenominatorsProblem();
    case FractionOperation::DifferentDenominatorsWithWholes:
        return GenerateDifferentDenominatorsWithWholesProblem(operation);
    default: FailAsUnsupported(settings.fractionOperation);
    }
}

// Sums and differences share one denominator, while products and quotients take two independent
// fractions. For sums and differences, oneOperandWithWholePart changes the look of the options and
// not the operands.
ComplexArithmeticProblem ProblemGeneratorFraction::GenerateDefaultProblem(ArithmeticOperation operation) const {
    const auto style = settings.oneOperandWithWholePart ? OptionStyle::ShownWithWholes : OptionStyle::Plain;
    const auto [left, right] = IsLowPriorityOperation(operation) ? DrawTerms(operation) : DrawFactors(operation);
    return Ask(left, right, operation, style);
}

// Draws an integer problem and puts both of its operands over one denominator: 2 + 3 with
// denominator 7 becomes 2/7 + 3/7. The denominator stays below denominatorUpperlimit, which must
// therefore be at least 5.
std::pair<Fraction, Fraction> ProblemGeneratorFraction::DrawTerms(ArithmeticOperation operation) const {
    const int denominator = Draw(SmallestSharedDenominator, settings.denominatorUpperlimit - 1);
    const ArithmeticProblem numerators = Basic::GenerateProblem(operation, denominator - 1);
    return {{numerators.operand1, denominator}, {numerators.operand2, denominator}};
}

std::pair<Fraction, Fraction> ProblemGeneratorFraction::DrawFactors(ArithmeticOperation operation) const {
    // The coin decides which operand is mixed, and the other one then is not. Without the setting
    // both stay plain.
    const bool isFirstMixed = settings.oneOperandWithWholePart && TossCoin();
    const bool isSecondMixed = settings.oneOperandWithWholePart && !isFirstMixed;
    // Both operands are drawn again when their result can be reduced, because the answer is shown
    // unreduced. 2/3 times 3/5 gives 6/15 and is rejected; 2/3 times 4/5 gives 8/15 and is kept.
    const auto draw = [&] { return std::pair{DrawIrreducible(isFirstMixed), DrawIrreducible(isSecondMixed)}; };
    return DrawUntil(draw,
                     [=](const auto& drawn) { return !IsReductable(Apply(operation, drawn.first, drawn.second)); });
}

ComplexArithmeticProblem ProblemGeneratorFraction::GenerateThreeFractionsDefaultProblem() const {
    // Drawn once, outside the retry, so rejected numerators do not change the pair of operations.
    const auto operations = DrawBothOperations();
    // The denominator is drawn again too: a small one leaves no three different numerators.
    return Redraw([&]() -> std::optional<ComplexArithmeticProblem> {
        const int denominator = Draw(SmallestSharedDenominator, settings.optionUpperLimit - 1);
        const ArithmeticProblem first = Basic::GenerateProblem(operations.first, denominator - 1);
        // Continues from the result of the first step, so its second operand is the third
        // numerator of the expression.
        const ArithmeticProblem second = Basic::GenerateNextStep(first, operations.second);
        if (first.operand1 == first.operand2 || first.operand1 == second.operand2 || first.operand2 == second.operand2)
            return std::nullopt;

        // With 0 wholes the numerator is unchanged; MixedNumber is used here for its display flag,
        // which lets a result above 1 appear with its whole part.
        const auto share = [denominator](int numerator) { return MixedNumber(0, numerator, denominator); };
        const std::string start = ConvertProblemToLatex(share(first.operand1), share(first.operand2), first.operation);
        const Fraction answer = share(second.CorrectAnswer());
        return AskForFraction(ConvertProblemToLatex(start, share(second.operand2), second.operation), answer,
                              GenerateOptions(answer, OptionStyle::ShownWithWholes));
    });
}

ComplexArithmeticProblem
ProblemGeneratorFraction::GenerateDefaultWithWholesProblem(ArithmeticOperation operation) const {
    const int denominator = Draw(SmallestSharedDenominator, settings.optionUpperLimit);
    // Fractional parts and wholes are two separate problems with the same operation, so 5 3/7 - 2
    // 1/7 can be solved as 5 - 2 and 3 - 1.
    const ArithmeticProblem parts = Basic::GenerateProblem(operation, denominator - 1);
    const ArithmeticProblem wholes = Basic::GenerateProblem(operation, settings.optionUpperLimit - 1);
    return Ask(MixedNumber(wholes.operand1, parts.operand1, denominator),
               MixedNumber(wholes.operand2, parts.operand2, denominator), operation, OptionStyle::DrawnWithWholes);
}

ComplexArithmeticProblem
ProblemGeneratorFraction::GenerateDefaultWithIntegerProblem(ArithmeticOperation operation) const {
    // Denominator, numerators and option values are drawn together, since IsWorthAsking judges
    // them against each other.
    const auto draw = [&] {
        const int denominator = DrawDenominator();
        const ArithmeticProblem numerators = Basic::GenerateProblem(operation, settings.optionUpperLimit);
        return IntegerScaling{denominator, numerators, DrawOptionValues(numerators)};
    };
    const IntegerScaling scaling = DrawUntil(draw, std::mem_fn(&IntegerScaling::IsWorthAsking));
    return AskForFraction(ConvertProblemToLatex(scaling.Shown(), scaling.numerators.operand2, operation),
                          scaling.Answer(), scaling.DrawOptions());
}

// The numerator is drawn independently of the denominator, so 7/3 can come out even without a
// whole part. For a mixed number the folded fraction is tested: 1 and 2/4 becomes 6/4, which can
// be reduced and is drawn again.
Fraction ProblemGeneratorFraction::DrawIrreducible(bool hasWholePart) const {
    const auto draw = [&] {
        const int denominator = Draw(2, settings.denominatorUpperlimit - 1);
        const int numerator = Draw(2, settings.optionUpperLimit);
        if (hasWholePart)
            return MixedNumber(Draw(1, settings.optionUpperLimit), numerator, denominator);
        return Fraction(numerator, denominator);
    };
    return DrawUntil(draw, std::not_fn(IsReductable));
}

int ProblemGeneratorFraction::DrawDenominator() const {
    return Draw(settings.denominatorLowerLimit, settings.denominatorUpperlimit);
}

// Removes each occurrence of the first operation and expects a single entry to be left. The
// setting must hold two different operations, once each: a repeated one can leave two others and
// cause the exception.
std::pair<ArithmeticOperation, ArithmeticOperation> ProblemGeneratorFraction::DrawBothOperations() const {
    const ArithmeticOperation first = TakeRandomItem(settings.arithmeticOperations);
    const auto others = Where(settings.arithmeticOperations, [first](auto operation) { return operation != first; });
    if (others.size() != 1)
        throw Engine::InvalidOperationError("Three fractions need exactly two different operations.");
    return {first, others.front()};
}

ComplexArithmeticProblem ProblemGeneratorFraction::Ask(const Fraction& left, const Fraction& right,
                                                       ArithmeticOperation operation, OptionStyle style) const {
    const Fraction answer = Apply(operation, left, right);
    return AskForFraction(ConvertProblemToLatex(left, right, operation), answer, GenerateOptions(answer, style));
}

std::vector<Fraction> ProblemGeneratorFraction::GenerateOptions(const Fraction& answer, OptionStyle style) const {
    // The answer goes in first, so that FillDistinct keeps later options different from it.
    std::vector options{answer};
    if (TossCoin()) {
        // The numerator is the divisor here and must not be 0. For 3/6 the reciprocal 6/3 is whole
        // and is written as a plain fraction; for 4/6 the reciprocal 6/4 may be written with its
        // whole part.
        const bool isReciprocalWhole = answer.Denominator() % answer.AbsoluteNumerator() == 0;
        options.emplace_back(answer.Denominator(), answer.AbsoluteNumerator(), !isReciprocalWhole);
    }
    // 12/9 is no wrong option beside 8/6: a child who picks it is right.
    const auto isWrong = [&](const Fraction& option) { return !IsWhole(option) && !option.HasValueOf(answer); };
    // The random options go through isWrong, the reciprocal above does not. Each candidate is
    // redrawn until it is wrong, and FillDistinct then sorts out repeats.
    FillDistinct(options, MaxOptions, [&] { return DrawUntil([&] { return DrawOption(answer, style); }, isWrong); });
    return options;
}

Fraction ProblemGeneratorFraction::DrawOption(const Fraction& answer, OptionStyle style) const {
    const int twoWholes = 2 * answer.Denominator();
    // Reaches almost two wholes beyond the fractional part: for 5/8 the numerator lies between 1
    // and 20.
    const int numerator = Draw(1, answer.ActualNumerator() + twoWholes - 1);
    const bool variesDenominator = settings.fractionOperation == FractionOperation::DifferentDenominators;
    // Keeping the answer's denominator leaves the numerator to decide. When it varies, 5/8 gets
    // denominators from 2 to 16; the minimum of 3 keeps two choices open for a denominator of 1.
    const int denominator = variesDenominator ? Draw(2, std::max(twoWholes, 3)) : answer.Denominator();
    if (style == OptionStyle::DrawnWithWholes)
        return MixedNumber(DrawWholesCloseTo(answer.Wholes()), numerator, denominator);
    return {numerator, denominator, style == OptionStyle::ShownWithWholes};
}

// Stays within two below and one above the answer's wholes, at least 1. With a limit of 10, 5
// wholes give 3 to 6, while 8 wholes give 6 to 8, because near the limit the upper bound becomes
// limit - 2.
int ProblemGeneratorFraction::DrawWholesCloseTo(int wholes) const {
    const int limit = settings.optionUpperLimit;
    return Draw(std::max(wholes - 2, 1), wholes + 2 < limit ? wholes + 1 : limit - 2);
}

} // namespace Ondrel::KeltorMath::Problems
