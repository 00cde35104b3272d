/*
 * Builds questions that combine a power or a root with one of the basic operations, either inside
 * a bracket or between two terms. An operation is drawn first and selects the kind of question;
 * then the numbers are drawn, and drawn again where the result would not suit. Two domains with
 * the same exponents feed the methods, one for powers and one for roots. Where a bracket is raised
 * or put under a root, the options come from the power that it is equal to, so bracket and power
 * must have matching values.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/ProblemGeneratorExponentiationMixed.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;
namespace Basic = ProblemGeneratorBasic;

namespace {

// Swapped powers with a value below 1 are kept out of the options. No table and no single exponent
// are set, so random powers take their exponent from the whole range.
PowerDomain DomainFrom(int smallestBase, const ProblemGeneratorExponentiationMixed::Settings& settings) {
    return {.bases = {smallestBase, settings.upperLimitBase},
            .exponents = {settings.lowerLimitPower, settings.upperLimitPower},
            .upperLimit = settings.generalUpperLimit,
            .smallestSwappedValue = 1};
}

} // namespace

// Roots start at base 2, because a root of 1 is 1 for every degree and would give the answer away.
ProblemGeneratorExponentiationMixed::ProblemGeneratorExponentiationMixed(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes),
      settings(settings),
      powers(DomainFrom(1, settings)),
      roots(DomainFrom(2, settings)) {}

ComplexArithmeticProblem ProblemGeneratorExponentiationMixed::GenerateProblem() {
    const ArithmeticOperation operation = TakeRandomItem(settings.arithmeticOperations);
    // Mixed is handled before the split by priority, as it stands for a question of its own and
    // not for an operation between two numbers. The exponentiation type matters for the
    // low-priority branch alone.
    if (operation == Mixed)
        return GenerateMixedProblem();
    return IsLowPriorityOperation(operation) ? GenerateLowPriorityProblem(operation)
                                             : GenerateHighPriorityProblem(operation);
}

ComplexArithmeticProblem
ProblemGeneratorExponentiationMixed::GenerateLowPriorityProblem(ArithmeticOperation operation) const {
    using enum ExponentiationProblemType;
    switch (settings.exponentiationProblemType) {
    case Default: return GenerateDefaultProblem(operation);
    case DefaultRoot: return GenerateDefaultRootProblem(operation);
    case DoublePower: return GenerateDoublePowerProblem(operation);
    default: FailAsUnsupported(settings.exponentiationProblemType);
    }
}

ComplexArithmeticProblem
ProblemGeneratorExponentiationMixed::GenerateDefaultProblem(ArithmeticOperation operation) const {
    // The exponent is the upper limit itself and is not drawn. With a limit of 2, 3 + 4 becomes (3
    // + 4)^2, answered with 49.
    return AskForPowerOf(Basic::GenerateProblem(operation, settings.upperLimitBase), settings.upperLimitPower);
}

ComplexArithmeticProblem
ProblemGeneratorExponentiationMixed::GenerateDefaultRootProblem(ArithmeticOperation operation) const {
    // The question is built backwards from its answer: 5^2 = 25 is drawn first, then a problem
    // with the result 25, such as 20 + 5, is put under the root. This way the root comes out
    // whole.
    const ArithmeticProblem root = roots.GenerateRandomProblem();
    const auto radicand =
        Basic::GenerateReverseOptionForOperation(operation, root.CorrectAnswer(), settings.generalUpperLimit);
    return roots.AskForBase(Question(Root(Parenthesized(ConvertProblemToLatex(radicand)), root.operand2)), root);
}

ComplexArithmeticProblem
ProblemGeneratorExponentiationMixed::GenerateDoublePowerProblem(ArithmeticOperation operation) const {
    return Redraw([&]() -> std::optional<ComplexArithmeticProblem> {
        const ArithmeticProblem left = powers.GenerateRandomProblem();
        const ArithmeticProblem right = powers.GenerateRandomProblem();
        const ArithmeticProblem whole{left.CorrectAnswer(), right.CorrectAnswer(), operation,
                                      settings.generalUpperLimit};
        // A difference has to be positive: 2^2 - 3^2 = -5 and 3^2 - 3^2 = 0 are both given up, and
        // the empty result asks Redraw for new powers.
        if (operation == Subtraction && whole.CorrectAnswer() <= 0)
            return std::nullopt;
        return IntegerProblem(Question(ConvertProblemToLatex(left, right, operation)), whole);
    });
}

ComplexArithmeticProblem
ProblemGeneratorExponentiationMixed::GenerateHighPriorityProblem(ArithmeticOperation operation) const {
    const int limit = settings.upperLimitBase;
    // Brackets with a 1 in them, or equal to 1, are too easy: 6 ÷ 1 and 6 ÷ 6 are refused, while 2
    // × 3 passes and is squared to 36. The value must also stay within the limit for bases, since
    // it becomes one.
    const auto isWorthSquaring = [limit](const ArithmeticProblem& bracket) {
        const int value = bracket.CorrectAnswer();
        return value <= limit && value != 1 && bracket.operand1 != 1 && bracket.operand2 != 1;
    };
    return AskForPowerOf(DrawUntil([=] { return Basic::GenerateProblem(operation, limit); }, isWorthSquaring), 2);
}

ComplexArithmeticProblem ProblemGeneratorExponentiationMixed::GenerateMixedProblem() const {
    // The operation and the order are fixed before the redraws. Drawn inside, they would shift
    // towards the combinations that are refused less often.
    const ArithmeticOperation operation = TossCoin() ? Addition : Subtraction;
    const bool isRootFirst = TossCoin();
    // A result of 0 is accepted when the power comes first, but not when the root does.
    const PowerRange answers{isRootFirst ? 1 : 0, settings.generalUpperLimit};

    return Redraw([&]() -> std::optional<ComplexArithmeticProblem> {
        const ArithmeticProblem root = roots.GenerateRandomProblem();
        const ArithmeticProblem power = powers.GenerateRandomProblem();
        // The root enters the calculation as its value, which is the base. With the root of 9 and
        // 2^3, root first gives 3 - 8 = -5, which is redrawn, while the swapped order gives 8 - 3
        // = 5.
        const ArithmeticProblem rootFirst{root.operand1, power.CorrectAnswer(), operation, settings.generalUpperLimit};
        const ArithmeticProblem whole = isRootFirst ? rootFirst : rootFirst.SwipeOperands();
        if (!answers.HasValue(whole.CorrectAnswer()))
            return std::nullopt;
        // The text needs the number under the root, so here the power's value is used and not its
        // base.
        const std::string rootText = Root(root.CorrectAnswer(), root.operand2);
        return IntegerProblem(Question(isRootFirst ? ConvertProblemToLatex(rootText, power, operation)
                                                   : ConvertProblemToLatex(power, rootText, operation)),
                              whole);
    });
}

ComplexArithmeticProblem ProblemGeneratorExponentiationMixed::AskForPowerOf(const ArithmeticProblem& bracket,
                                                                            int exponent) const {
    // The player sees the bracket, while the options are made from its value: (2 + 3)^2 is treated
    // as 5^2, so slips such as 2^5 = 32 can be offered.
    return powers.AskForValue(Question(Power(Parenthesized(ConvertProblemToLatex(bracket)), exponent)),
                              powers.PowerOf(bracket.CorrectAnswer(), exponent));
}

} // namespace Ondrel::KeltorMath::Problems
