/*
 * Turns a randomly drawn power into a question, by hiding its value, the number under a root, its
 * base, or the power behind a product. The constructors pack the settings into a PowerDomain,
 * which then draws the power and the options, so the methods here mainly choose what the player
 * sees. The question text and the power handed on with it must agree, because the answer and the
 * options are computed from the power and not from the text.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/ExponentiationGenerators.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/OperandChain.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;

// The largest base raised to the largest exponent becomes the limit: bases up to 10 with exponents
// up to 3 give 1000.
ProblemGeneratorExponentiation::ProblemGeneratorExponentiation(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes),
      powers{.bases = {settings.lowerLimitBase, settings.upperLimitBase},
             .exponents = {settings.lowerLimitPower, settings.upperLimitPower},
             .onePowerOnly = settings.onePowerOnly,
             .specificPowers = settings.specificPowers,
             .upperLimit = Apply(Exponentiation, settings.upperLimitBase, settings.upperLimitPower)},
      exponentiationProblemType(settings.exponentiationProblemType),
      oneBase(settings.oneBase) {}

ComplexArithmeticProblem ProblemGeneratorExponentiation::GenerateProblem() {
    using enum ExponentiationProblemType;
    switch (exponentiationProblemType) {
    case Default:
    case DefaultRoot: return GenerateDefaultProblem();
    case TransformIntoExponentiation:
        // Without a table one power is split into its factors; with one, several powers of a
        // shared base are multiplied.
        return powers.specificPowers.empty() ? GenerateTransformIntoExponentiationOneOperandProblem()
                                             : GenerateTransformIntoExponentiationMultipleOperandsProblem();
    default: FailAsUnsupported(exponentiationProblemType);
    }
}

ComplexArithmeticProblem ProblemGeneratorExponentiation::GenerateDefaultProblem() const {
    const ArithmeticProblem power = powers.GenerateRandomProblem();
    // The number under the root is the power's value, so 5^2 = 25 is shown as a root of degree 2
    // over a question mark that equals 5, and the answer is 25.
    if (exponentiationProblemType == ExponentiationProblemType::DefaultRoot)
        return powers.AskForValue(SpacedEquation(Root(QuestionMark, power.operand2), power.operand1), power);
    return powers.AskForValue(Question(power), power);
}

ComplexArithmeticProblem ProblemGeneratorExponentiation::GenerateTransformIntoExponentiationOneOperandProblem() const {
    const ArithmeticProblem power = powers.GenerateRandomProblem();
    return AskForPower(DissolvePower(power.operand1, power.operand2), power);
}

ComplexArithmeticProblem
ProblemGeneratorExponentiation::GenerateTransformIntoExponentiationMultipleOperandsProblem() const {
    std::vector<int> factors(Draw(2, 4));
    const int base = powers.DrawBase();
    int sumOfExponents = 0;
    for (int& factor : factors) {
        const int exponent = powers.DrawExponentFromTable(base);
        factor = Apply(Exponentiation, base, exponent);
        // Multiplying powers of one base adds their exponents: base 2 with the exponents 1 and 3
        // gives the factors 2 and 8, and the power 2^4 = 16. The sum may pass the largest exponent
        // of the domain, and GenerateOptions then adds no power with a higher exponent.
        sumOfExponents += exponent;
    }
    return AskForPower(factors, powers.PowerOf(base, sumOfExponents));
}

ComplexArithmeticProblem ProblemGeneratorExponentiation::AskForPower(const std::vector<int>& factors,
                                                                     const ArithmeticProblem& power) const {
    const OperandChain product{Multiplication, std::vector<ArithmeticOperand>(factors.begin(), factors.end())};
    const int result = power.CorrectAnswer();
    // The options are shown as powers but judged by their value, which matches the plain number
    // given as the answer.
    const auto isCorrect = [result](const ArithmeticProblem& option) { return option.IsCorrectAnswer(result); };
    return {Question(product.ToLatex()), std::to_string(result),
            ToOptions(powers.GenerateOptions(power), &ArithmeticProblem::ToString, isCorrect)};
}

std::vector<int> ProblemGeneratorExponentiation::DissolvePower(int baseNumber, int powerNumber) const {
    std::vector<int> factors(powerNumber, baseNumber);
    // Two factors are merged into a square while the product stays the same: 2^4 starts as 2, 2,
    // 2, 2 and may become 2, 4, 2. After the pop, powerNumber - 2 is the last index. An exponent
    // of 2 is left alone, since merging would leave a single factor that is already the result.
    if (baseNumber >= 2 && powerNumber >= 3 && !oneBase) {
        factors.pop_back();
        factors[Draw(0, powerNumber - 2)] *= baseNumber;
    }
    return factors;
}

ProblemGeneratorRoot::ProblemGeneratorRoot(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes),
      powers{.bases = {settings.lowerLimitBase, settings.upperLimitBase},
             .exponents = {1, settings.upperLimitRoot},
             .onePowerOnly = settings.onePowerOnly,
             .specificPowers = settings.specificPowers,
             .upperLimit = Apply(Exponentiation, settings.upperLimitBase, settings.upperLimitRoot)} {}

ComplexArithmeticProblem ProblemGeneratorRoot::GenerateProblem() {
    const ArithmeticProblem power = powers.GenerateRandomProblem();
    // Both forms are answered with the base: 4^3 = 64 gives either ?^3 = 64 or the root of degree
    // 3 of 64.
    if (problemType == ArithmeticProblemType::MissingOperand)
        return powers.AskForBase(SpacedEquation(Power(QuestionMark, power.operand2), power.CorrectAnswer()), power);
    return powers.AskForBase(Question(Root(power.CorrectAnswer(), power.operand2)), power);
}

} // namespace Ondrel::KeltorMath::Problems
