/*
 * Asks the player to simplify an expression of powers or roots, such as 2^3 × 2^4, into a single
 * one. Each rule is reduced to a basic problem, the exponents 3 + 4 = 7 in this case, which
 * supplies the answer and the option values. A small function called show then writes those
 * numbers as powers or roots, and the same function is used for the options and mostly for the
 * expression too. The part that the terms share is fixed inside show, so the options differ just
 * in the number that the rule is about.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/ProblemGeneratorPowerOperations.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ProblemErrors.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;
namespace Basic = ProblemGeneratorBasic;

namespace {

auto AsExponentOf(int base) {
    // The base is captured by value, because the returned function outlives this call. With base 2
    // it writes 7 as 2^7.
    return [base](int exponent) { return Power(base, exponent); };
}

auto AsBaseOf(int exponent) {
    // The counterpart for rules over the bases: with exponent 4 it writes 6 as 6^4.
    return [exponent](int base) { return Power(base, exponent); };
}

ArithmeticOperation DrawTimesOrDivide() {
    return TossCoin() ? Multiplication : Division;
}

std::vector<ProblemOption> DrawShownOptions(const ArithmeticProblem& rule, auto show) {
    // Correctness is decided on the plain number before it is turned into text, so it doesn't
    // depend on how show writes it.
    return ToOptions(DrawOptionValues(rule), show, [&](int value) { return rule.IsCorrectAnswer(value); });
}

/// The options are those of the basic problem that the rule comes down to, each written by `show`.
ComplexArithmeticProblem AskForRule(const std::string& expression, const ArithmeticProblem& rule, auto show) {
    // The answer is the bare number of the rule, such as 7, although the matching option reads
    // 2^7.
    return {Question(expression), std::to_string(rule.CorrectAnswer()), DrawShownOptions(rule, show)};
}

std::string ShowOperands(const ArithmeticProblem& rule, ArithmeticOperation operation, auto show) {
    // The operation is passed separately because it can differ from that of the rule: the
    // exponents 3 + 4 are shown with a multiplication sign, as 2^3 × 2^4.
    return ConvertProblemToLatex(show(rule.operand1), show(rule.operand2), operation);
}

} // namespace

ProblemGeneratorPowerOperations::ProblemGeneratorPowerOperations(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorPowerOperations::GenerateProblem() {
    using enum ExponentiationProblemType;
    switch (settings.exponentiationProblemType) {
    case SameBase: return GenerateSameBaseProblem();
    case SamePower: return GenerateSamePowerProblem();
    case PowerOfPower: return GeneratePowerOfPowerProblem();
    case SameRoot: return GenerateSameRootProblem();
    case PowerOfSameBase: return GeneratePowerOfSameBaseProblem();
    case SamePowerWithNumber: return GenerateSamePowerWithNumberProblem();
    default: FailAsUnsupported(settings.exponentiationProblemType);
    }
}

ComplexArithmeticProblem ProblemGeneratorPowerOperations::GenerateSameBaseProblem() const {
    // One show for both operands and options keeps the base the same throughout. Multiplying adds
    // the exponents, and dividing subtracts them: 2^7 ÷ 2^4 comes down to 7 - 4, so the answer is
    // 2^3.
    const auto show = AsExponentOf(DrawBase());
    const ArithmeticOperation operation = DrawTimesOrDivide();
    const ArithmeticProblem exponents = DrawExponents(operation);
    return AskForRule(ShowOperands(exponents, operation, show), exponents, show);
}

ComplexArithmeticProblem ProblemGeneratorPowerOperations::GenerateSamePowerProblem() const {
    // The range needs an upperLimitPower of at least 2. The exponent is shared and the bases are
    // calculated with: 2^4 × 3^4 comes down to 2 × 3 and gives 6^4.
    const auto show = AsBaseOf(Draw(1, settings.upperLimitPower - 1));
    const ArithmeticProblem bases = Basic::GenerateProblem(DrawTimesOrDivide(), settings.upperLimitBase);
    return AskForRule(ShowOperands(bases, bases.operation, show), bases, show);
}

ComplexArithmeticProblem ProblemGeneratorPowerOperations::GeneratePowerOfPowerProblem() const {
    constexpr float RootThreshold = 0.75f;
    const int base = DrawBase();
    // Draws above the threshold turn to roots; the others raise a power again, where (2^3)^2 comes
    // down to 3 × 2 and gives 2^6.
    if (Chance() > RootThreshold)
        return GenerateRootOfPowerProblem(base);
    const ArithmeticProblem exponents = Basic::GenerateProblem(Multiplication, settings.upperLimitPower);
    return AskForRule(Power(Parenthesized(Power(base, exponents.operand1)), exponents.operand2), exponents,
                      AsExponentOf(base));
}

ComplexArithmeticProblem ProblemGeneratorPowerOperations::GenerateRootOfPowerProblem(int base) const {
    // A square root halves the exponent, so the divisor is fixed at 2 and the division yields the
    // new exponent. From 8 ÷ 2 = 4 with base 3, both the square root of 3^8 and the square root of
    // 3 raised to 8 become 3^4, which lets a coin choose the form below.
    const ArithmeticProblem halving =
        Basic::GenerateProblem(Division, settings.upperLimitPower, SpecificOperand{2, SpecificOperandPosition::Second});
    std::vector<ProblemOption> options = DrawShownOptions(halving, AsExponentOf(base));
    const std::string expression = TossCoin() ? Power(Parenthesized(Root(base)), halving.operand1)
                                              : Root(Parenthesized(Power(base, halving.operand1)));
    return {Question(expression), std::to_string(halving.CorrectAnswer()), std::move(options)};
}

ComplexArithmeticProblem ProblemGeneratorPowerOperations::GenerateSameRootProblem() const {
    const auto show = [](int radicand) { return Root(radicand); };
    // Roots of the same degree combine like their radicands: the roots of 2 and 3 multiply to the
    // root of 6.
    const ArithmeticProblem radicands = Basic::GenerateProblem(DrawTimesOrDivide(), settings.upperLimitBase);
    return AskForRule(ShowOperands(radicands, radicands.operation, show), radicands, show);
}

ComplexArithmeticProblem ProblemGeneratorPowerOperations::GeneratePowerOfSameBaseProblem() const {
    const auto show = AsExponentOf(DrawBase());
    // Checked before the redraws start, so an unsuitable setting fails at once.
    const ArithmeticOperation operation = SpecificOperation();
    // The product of an inner and an outer exponent can exceed the limit for one exponent: with a
    // limit of 10, 7 × 2 = 14 still fits under 100.
    const int upperLimitForProblems = settings.upperLimitPower * settings.upperLimitPower;

    return Redraw([&]() -> std::optional<ComplexArithmeticProblem> {
        const ArithmeticProblem inner = DrawExponents(operation);
        // Multiplication raises the bracket to the outer exponent: (2^3 × 2^4)^2 gives 7 × 2 = 14.
        // Division takes a root instead: the root of degree 3 of 2^8 ÷ 2^2 gives 6 ÷ 3 = 2. If no
        // degree fits, the inner exponents are drawn anew as well.
        const std::optional<int> outer = TryDrawOuterExponent(operation, inner.CorrectAnswer());
        if (!outer)
            return std::nullopt;
        const std::string bracket = Parenthesized(ShowOperands(inner, operation, show));
        return AskForRule(operation == Multiplication ? Power(bracket, *outer) : Root(bracket, *outer),
                          {inner.CorrectAnswer(), *outer, operation, upperLimitForProblems}, show);
    });
}

ComplexArithmeticProblem ProblemGeneratorPowerOperations::GenerateSamePowerWithNumberProblem() const {
    constexpr PowerRange HiddenBases{2, 5};
    const int exponent = Draw(settings.lowerLimitPower, settings.upperLimitPower - 1);
    // The second factor is shown as a finished number, so the player has to recognise it as a
    // power. From 4 × 3 with exponent 2 comes 4^2 × 9, answered with 12^2. A factor of 1 is
    // excluded, as the first power would already be the answer.
    const ArithmeticProblem bases =
        DrawUntil([this] { return Basic::GenerateProblem(Multiplication, settings.upperLimitBase); },
                  [&](const ArithmeticProblem& drawn) { return HiddenBases.HasValue(drawn.operand2); });
    const int number = Apply(Exponentiation, bases.operand2, exponent);
    return AskForRule(ConvertProblemToLatex(Power(bases.operand1, exponent), number, Multiplication), bases,
                      AsBaseOf(exponent));
}

int ProblemGeneratorPowerOperations::DrawBase() const {
    // The base starts at 2 because the powers of 1 are all equal, which would make every option
    // right. The range needs an upperLimitBase of at least 3.
    return Draw(2, settings.upperLimitBase - 1);
}

ArithmeticProblem ProblemGeneratorPowerOperations::DrawExponents(ArithmeticOperation operation) const {
    const ArithmeticOperation onExponents = operation == Multiplication ? Addition : Subtraction;
    const auto isAccepted = [&](const ArithmeticProblem& drawn) {
        // With crossing switched off, 7 + 8 is refused because the ones make 15, while 12 + 8
        // passes with exactly 10. Differences pass in any case, as two digits differ by 9 at most.
        return settings.isCrossingTen || Apply(onExponents, OnesDigit(drawn.operand1), OnesDigit(drawn.operand2)) <= 10;
    };
    return DrawUntil([&] { return Basic::GenerateProblem(onExponents, settings.upperLimitPower); }, isAccepted);
}

std::optional<int> ProblemGeneratorPowerOperations::TryDrawOuterExponent(ArithmeticOperation operation,
                                                                         int innerExponent) const {
    constexpr int Tries = 4;
    for (int done = 0; done < Tries; ++done) {
        const int outer = Draw(2, settings.upperLimitForAdditionalOperation);
        // A product takes the first draw. A root needs a degree that divides the exponent, or the
        // new exponent would not be whole: 6 accepts 2 or 3, while 1 accepts no degree from 2 up,
        // so the tries must be limited.
        if (operation == Multiplication || innerExponent % outer == 0)
            return outer;
    }
    return std::nullopt;
}

ArithmeticOperation ProblemGeneratorPowerOperations::SpecificOperation() const {
    // The optional must be tested first, since the check below reads its value. Addition and
    // subtraction are refused because no rule here joins the powers in a bracket that way.
    if (!settings.specificOperation)
        throw Engine::InvalidOperationError("PowerOfSameBase needs a specificOperation.");
    if (IsLowPriorityOperation(*settings.specificOperation))
        throw ArithmeticOperationNotSupportedException(*settings.specificOperation);
    return *settings.specificOperation;
}

} // namespace Ondrel::KeltorMath::Problems
