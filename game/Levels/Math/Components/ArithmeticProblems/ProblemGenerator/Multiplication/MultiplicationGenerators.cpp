/*
 * Generates multiplication problems in three ways: from a chain of factors of one range, from the
 * times table of one factor, and from two factors with separate limits. The first draws the
 * factors and lets `OperandChain` write the question, and the last leaves both drawing and asking
 * to its settings. The times table builds its own questions and, in the same-result form, its own
 * options too. The problem type chooses the form of the question in each of them.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Multiplication/MultiplicationGenerators.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;

ProblemGeneratorMultiplication::ProblemGeneratorMultiplication(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorMultiplication::GenerateProblem() {
    OperandChain product = Redraw([this] { return TryDrawFactors(); });
    // The restriction on three factors applies to the first two drawn. Shuffling lets the
    // unrestricted one appear in any place.
    Core::EnumerableExtensions::Shuffle(product.operands);
    if (problemType == ArithmeticProblemType::MissingOperand)
        return product.AskForOperand(settings.optionUpperLimit);
    return product.AskForResult(settings.optionUpperLimit);
}

// An empty result asks the caller to start again from the first factor. With three restricted
// factors, the square of the lower limit must not exceed the upper limit: from 4 to 10 no pair can
// pass, since 4 × 4 is already 16.
std::optional<OperandChain> ProblemGeneratorMultiplication::TryDrawFactors() const {
    const bool isRestricted = settings.restrictThreeOperands && settings.numberOfOperands == 3;
    OperandChain product{Multiplication};
    product.operands.reserve(settings.numberOfOperands);
    for (int count = 1; count <= settings.numberOfOperands; ++count) {
        product.operands.emplace_back(Draw(settings.optionLowerLimit, settings.optionUpperLimit));
        // The test runs while the chain holds just two factors, so the third is bound by the range
        // alone. With a limit of 10, 2 × 4 passes and may be followed by 9, while 3 × 4 = 12 is
        // dropped.
        if (isRestricted && count == 2 && product.Value() > settings.optionUpperLimit)
            return std::nullopt;
    }
    return product;
}

ProblemGeneratorSpecificOperandMultiplication::ProblemGeneratorSpecificOperandMultiplication(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorSpecificOperandMultiplication::GenerateProblem() {
    return problemType == ArithmeticProblemType::SameResult ? GenerateSameResultProblem() : GenerateDefaultProblem();
}

ComplexArithmeticProblem ProblemGeneratorSpecificOperandMultiplication::GenerateDefaultProblem() const {
    const int partner = Draw(1, settings.upperLimit);
    const ArithmeticProblem product{settings.specificOperand, partner, Multiplication, settings.upperLimit};
    // Without `swipeOperands` the specific operand comes first.
    return AskForResult(settings.swipeOperands ? product.WithRandomSwipedOperands() : product);
}

// The question has the partner first and the options have it second, so the right option is the
// question with its factors swapped. For the operand 7 and the partner 4, "4 × 7" is answered by
// "7 × 4" among options such as "7 × 3" and "7 × 6". The partners differ, so just one option
// matches unless the factor is 0.
ComplexArithmeticProblem ProblemGeneratorSpecificOperandMultiplication::GenerateSameResultProblem() const {
    const int factor = settings.specificOperand;
    const std::vector<int> partners = DrawPartners();
    const int result = partners.front() * factor;
    const auto show = [factor](int partner) { return ConvertProblemToLatex(factor, partner, Multiplication); };
    return {Question(ConvertProblemToLatex(partners.front(), factor, Multiplication)), std::to_string(result),
            ToOptions(partners, show, [=](int partner) { return factor * partner == result; })};
}

std::vector<int> ProblemGeneratorSpecificOperandMultiplication::DrawPartners() const {
    constexpr int Reach = 3;
    // A partner equal to the specific operand would make the question and its right option look
    // the same, as in 7 × 7.
    const int right =
        DrawWhere(1, settings.upperLimit, [this](int value) { return value != settings.specificOperand; });
    // A reach of 3 leaves four values even at the ends of the range: with a limit of 10, a right
    // partner of 1 gives 1 to 4 and one of 10 gives 7 to 10. The limit must be at least 4 for four
    // different partners to exist.
    const OperandRange close{std::max(right - Reach, 1), std::min(right + Reach, settings.upperLimit)};
    // The right partner must stay in front, where the caller reads it.
    std::vector partners{right};
    FillDistinct(partners, OptionsCount, [close] { return Draw(close); });
    return partners;
}

ProblemGeneratorDifferentLimitsMultiplication::ProblemGeneratorDifferentLimitsMultiplication(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorDifferentLimitsMultiplication::GenerateProblem() {
    const ArithmeticProblem product = settings.DrawProduct();
    if (problemType == ArithmeticProblemType::MissingOperand)
        return settings.AskForRandomOperand(product);
    return settings.AskForResult(product);
}

} // namespace Ondrel::KeltorMath::Problems
