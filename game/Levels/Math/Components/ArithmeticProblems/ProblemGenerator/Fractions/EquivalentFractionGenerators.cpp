/*
 * Generates problems on fractions of equal value: extending a fraction, reducing it, and changing
 * between mixed and improper form. The extension problem asks for one whole number and uses the
 * integer options of its product. The other two ask for a fraction and build their own options
 * around the answer. Draws that do not suit are returned as empty and repeated, or filtered by a
 * condition, so the settings must leave enough values to choose from.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Fractions/EquivalentFractionGenerators.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;

ProblemGeneratorFractionMultiplier::ProblemGeneratorFractionMultiplier(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorFractionMultiplier::GenerateProblem() {
    return Redraw([this]() -> std::optional<ComplexArithmeticProblem> {
        const ArithmeticProblem product =
            ProblemGeneratorBasic::GenerateProblem(ArithmeticOperation::Multiplication, settings.optionUpperLimit);
        // A multiplier of 1 would leave the fraction unchanged and show the answer on the left
        // side.
        auto equation = product.operand2 == 1 ? std::nullopt : TryDrawEquation(product);
        if (!equation)
            return std::nullopt;
        return IntegerProblem(*std::move(equation), product);
    });
}

// The first factor is the known part of the fraction, the second extends it, and their product is
// the number asked for. With 5 * 3 and a numerator of 2, the denominator is missing: 2/5 = 6/?,
// answer 15. With 2 * 3 and a denominator of 5, the numerator is: 2/5 = ?/15, answer 6.
std::optional<std::string> ProblemGeneratorFractionMultiplier::TryDrawEquation(const ArithmeticProblem& product) const {
    const int part = product.operand1;
    const int multiplier = product.operand2;
    switch (settings.fractionPart) {
    case FractionPart::Denominator:
        if (const int numerator = Draw(1, part - 1); numerator < part)
            return Equation(Fraction(numerator, part), Frac(multiplier * numerator, QuestionMark));
        return std::nullopt;
    case FractionPart::Numerator:
        // The denominator must be larger than the numerator and within the limit, so a numerator
        // at the limit leaves none to draw.
        if (part >= settings.optionUpperLimit)
            return std::nullopt;
        const int denominator = Draw(part + 1, settings.optionUpperLimit);
        return Equation(Fraction(part, denominator), Frac(QuestionMark, multiplier * denominator));
    }
    FailAsUnsupported(settings.fractionPart);
}

ProblemGeneratorFractionReduction::ProblemGeneratorFractionReduction(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorFractionReduction::GenerateProblem() {
    if (settings.fractionOperation != FractionOperation::Reduction)
        FailAsUnsupported(settings.fractionOperation);
    return GenerateReductionProblem();
}

ComplexArithmeticProblem ProblemGeneratorFractionReduction::GenerateReductionProblem() const {
    // The shown fraction keeps its common divisor, and only the answer is reduced: 6/8 is shown
    // and 3/4 is expected.
    const Fraction shown = Redraw([this] { return TryDrawReducible(); });
    const Fraction answer = Reduce(MixedNumber(0, shown.AbsoluteNumerator(), shown.Denominator()));
    return AskForFraction(shown.ToString(), answer, GenerateOptions(answer));
}

std::optional<Fraction> ProblemGeneratorFractionReduction::TryDrawReducible() const {
    constexpr int LargestTableFactor = 10;
    const int denominator = Draw(4, settings.upperLimit);
    const int numerator = Draw(2, settings.canNominatorExceedDenominator ? settings.upperLimit : denominator - 1);
    const int divisor = GreatestCommonDivisor(numerator, denominator);
    // Both the divisor and the reduced denominator must be within the table. 6/8 passes with 2 and
    // 4, but 22/33 has the divisor 11 and is dropped when the table restriction is on.
    const bool isInTable = std::max(divisor, denominator / divisor) <= LargestTableFactor;
    // Equal numbers would reduce to a whole, and a divisor of 1 means that there is nothing to
    // reduce.
    if (numerator == denominator || divisor == 1 || (settings.isTableRestricted && !isInTable))
        return std::nullopt;
    return Fraction(numerator, denominator);
}

std::vector<Fraction> ProblemGeneratorFractionReduction::GenerateOptions(const Fraction& answer) const {
    constexpr int Reach = 4;
    const auto drawClose = [&] {
        const int denominator = Draw(std::max(answer.Denominator() - Reach, 1),
                                     std::min(answer.Denominator() + Reach, settings.upperLimit));
        return Fraction(Draw(1, denominator - 1), denominator);
    };
    // 2/4 is no wrong option beside 1/2: the equation would hold.
    const auto isWrong = [&](const Fraction& option) { return !option.HasValueOf(answer); };
    std::vector options{answer};
    // The condition compares a draw with the answer only. Repeats among the wrong options are left
    // to FillDistinct.
    FillDistinct(options, OptionsCount, [&] { return DrawUntil(drawClose, isWrong); });
    return options;
}

ProblemGeneratorFractionWholes::ProblemGeneratorFractionWholes(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorFractionWholes::GenerateProblem() {
    switch (settings.fractionOperation) {
    case FractionOperation::GetWholePart: return GenerateWholesProblem(/*isAnswerMixed=*/true);
    case FractionOperation::RemoveWholePart: return GenerateWholesProblem(/*isAnswerMixed=*/false);
    default: FailAsUnsupported(settings.fractionOperation);
    }
}

ComplexArithmeticProblem ProblemGeneratorFractionWholes::GenerateWholesProblem(bool isAnswerMixed) const {
    const int denominator = Draw(3, settings.denominatorUpperLimit);
    const int part = Draw(1, denominator - 1);
    // The part is at least 1 and below the denominator, so the value is never a whole number: 2 +
    // 5 * 3 gives 17/5, or 3 2/5 in mixed form. Question and answer hold the same numbers and
    // differ only in the flag for that form.
    const int numerator = part + denominator * DrawWholes(denominator);
    const Fraction shown(numerator, denominator, !isAnswerMixed);
    const Fraction answer(numerator, denominator, isAnswerMixed);
    return AskForFraction(shown.ToString(), answer, GenerateOptionsForWholesProblem(answer));
}

// With differentLimits, one factor has a single digit and the other more: denominators up to 9 get
// at least 10 wholes, larger ones at most 9. For an upperLimit of 100, a denominator of 7 allows
// 10 to 14 wholes and 12 allows 1 to 8. The limit covers denominator times wholes, without the
// part that is added later.
int ProblemGeneratorFractionWholes::DrawWholes(int denominator) const {
    OperandRange range{1, settings.denominatorUpperLimit};
    if (settings.differentLimits)
        range = denominator <= 9 ? OperandRange{10, range.high} : OperandRange{1, 9};
    return DrawWhere(range.low, range.high, [&](int wholes) { return denominator * wholes <= settings.upperLimit; });
}

// The options share the answer's denominator and its form, so neither gives the answer away. They
// differ in the part and in the wholes, which stay within 3 of the answer's: for 17/5, with 3
// wholes, they range from 1 to 6 if the denominator limit allows it. The lower bound of 1 keeps
// each option above one whole.
std::vector<Fraction> ProblemGeneratorFractionWholes::GenerateOptionsForWholesProblem(const Fraction& answer) const {
    constexpr int Reach = 3;
    const int denominator = answer.Denominator();
    const OperandRange wholes{std::max(answer.Wholes() - Reach, 1),
                              std::min(answer.Wholes() + Reach, settings.denominatorUpperLimit)};
    std::vector options{answer};
    FillDistinct(options, OptionsCount, [&] {
        const int part = Draw(1, denominator - 1);
        return Fraction(part + denominator * Draw(wholes), denominator, answer.IncludeWholes());
    });
    return options;
}

} // namespace Ondrel::KeltorMath::Problems
