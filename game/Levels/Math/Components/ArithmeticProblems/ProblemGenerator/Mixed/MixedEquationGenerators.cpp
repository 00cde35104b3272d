/*
 * Generates problems that mix operations: equations with a missing operand, equations with a
 * missing operator, and choices between expressions with a given result. Equations with a gap are
 * built from solved problems, so a solution exists before anything is hidden. The operator
 * problems also redraw until a single operation fits. The reverse options collect expressions from
 * one generator per allowed operation and mix them into one set of choices.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Mixed/MixedEquationGenerators.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Reverse/ReverseSumGenerators.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;
using enum SpecificOperandPosition;
namespace Basic = ProblemGeneratorBasic;

namespace {

// A sum of exactly 10 in the ones is let through: 7 + 3 passes, 7 + 4 counts as a carry. For a
// difference, 12 - 5 counts because 2 is less than 5. Products and quotients are not restricted.
bool CarriesInTheOnes(const ArithmeticProblem& problem) {
    const int left = OnesDigit(problem.operand1);
    const int right = OnesDigit(problem.operand2);
    return (problem.operation == Addition && left + right > 10) || (problem.operation == Subtraction && left < right);
}

// Keeps the missing operator unique. 2 ? 2 = 4 holds for both addition and multiplication and
// fails; 6 ? 3 = 9 holds for addition alone.
bool FitsOneOperationOnly(const ArithmeticProblem& problem) {
    const auto fits = [&](ArithmeticOperation operation) {
        return problem.IsCorrectAnswer(Apply(operation, problem.operand1, problem.operand2));
    };
    return std::ranges::count_if(AllOperations, fits) == 1;
}

/// One correct option, then three wrong ones.
std::vector<ProblemOption> ChooseOptions(std::vector<ProblemOption> correct, std::vector<ProblemOption> wrong) {
    std::vector<ProblemOption> options;
    options.reserve(OptionsCount);
    // Picking removes the entry, so none is used twice. There must be at least one correct entry
    // and enough wrong ones to fill the remaining places.
    options.push_back(TakeAndRemoveRandomItem(correct));
    while (options.size() < OptionsCount)
        options.push_back(TakeAndRemoveRandomItem(wrong));
    return options;
}

} // namespace

ProblemGeneratorMixedMissingOperand::ProblemGeneratorMixedMissingOperand(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

// The choice between one and two sides applies to a single gap; with two gaps isOneSide is
// ignored.
ComplexArithmeticProblem ProblemGeneratorMixedMissingOperand::GenerateProblem() {
    const int count = settings.numberOfMissingOperands;
    switch (count) {
    case 1: return settings.isOneSide ? Generate1MissingOperandProblem1Side() : Generate1MissingOperandProblem2Sides();
    case 2: return Generate2MissingOperandsProblem();
    default: throw Engine::NotSupportedError(fmt::format("numberOfMissingOperands = {} is not supported", count));
    }
}

ComplexArithmeticProblem ProblemGeneratorMixedMissingOperand::Generate1MissingOperandProblem1Side() const {
    const auto first = Basic::GenerateProblem(TakeRandomItem(LowPriorityOperations), settings.optionUpperLimit);
    // Starts from the first result and uses the inverse operation. 7 + 5 followed by - 4 becomes 7
    // + 5 - ? = 8, and solving the second step, 12 - ? = 8, gives the answer 4.
    const auto second = Basic::GenerateNextStep(first, Inverse(first.operation));
    const std::string left = ConvertProblemToLatex(ConvertProblemToLatex(first), QuestionMark, second.operation);
    return IntegerProblem(Equation(left, second.CorrectAnswer()), second.SolvedFor(Second));
}

ComplexArithmeticProblem ProblemGeneratorMixedMissingOperand::Generate1MissingOperandProblem2Sides() const {
    const int limit = settings.optionUpperLimit;
    const int value = Draw(4, settings.problemUpperLimit - 1);
    // Both sides are built backwards from the same value with inverse operations, which guarantees
    // that they are equal. For 9, the sides 6 + 3 and 11 - 2 can become 6 + ? = 11 - 2.
    const auto left = Basic::GenerateReverseOptionForOperation(TakeRandomItem(LowPriorityOperations), value, limit);
    const auto right = Basic::GenerateReverseOptionForOperation(Inverse(left.operation), value, limit);
    const SpecificOperandPosition missing = Draw(0, 1) == 0 ? First : Second;
    return {Equation(WithMissingOperand(left, missing), ConvertProblemToLatex(right)), std::to_string(value),
            DrawIntegerOptions(left.SolvedFor(missing))};
}

ComplexArithmeticProblem ProblemGeneratorMixedMissingOperand::Generate2MissingOperandsProblem() const {
    const int limit = settings.problemUpperLimit;
    const int value = Draw(2, limit - 1);
    // The same number fills both gaps: value 10 and missing 3 give 13 - ? = 7 + ?, with 10 on each
    // side. The three bounds keep missing below optionUpperLimit, value - missing at 1 or more,
    // and value + missing within the limit. With limit 20 and value 18, missing is at most 2.
    const int missing = Draw(1, std::min({settings.optionUpperLimit, value, limit - value + 1}) - 1);
    // The options come from a subtraction whose result is the missing number, here 13 - 10 = 3.
    return {Equation(ConvertProblemToLatex(value + missing, QuestionMark, Subtraction),
                     ConvertProblemToLatex(value - missing, QuestionMark, Addition)),
            std::to_string(value), DrawIntegerOptions({value + missing, value, Subtraction, limit})};
}

ProblemGeneratorMixedMissingOperator::ProblemGeneratorMixedMissingOperator(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorMixedMissingOperator::GenerateProblem() {
    const ArithmeticOperation answer = TakeRandomItem(AllOperations);
    // The two limits differ in kind: sums and differences use resultUpperLimit, products and
    // quotients optionUpperLimit.
    const int limit = IsLowPriorityOperation(answer) ? settings.resultUpperLimit : settings.optionUpperLimit;
    // The operation stays fixed while operands are redrawn, so rejections do not make some
    // operators rarer as answers.
    const ArithmeticProblem problem = DrawUntil(
        [=] { return Basic::GenerateProblem(answer, limit); },
        [](const ArithmeticProblem& drawn) { return !CarriesInTheOnes(drawn) && FitsOneOperationOnly(drawn); });

    const std::vector symbols(AllOperations.begin(), AllOperations.end());
    return {Equation(Join({problem.operand1, Space, QuestionMark, Space, problem.operand2}), problem.CorrectAnswer()),
            std::string(StringSymbol(answer)),
            ToOptions(symbols, StringSymbol, [answer](ArithmeticOperation operation) { return operation == answer; })};
}

ProblemGeneratorMixedReverseOptions::ProblemGeneratorMixedReverseOptions(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorMixedReverseOptions::GenerateProblem() {
    const int result = Draw(7, settings.problemUpperLimit - 2);
    std::vector<ReverseArithmeticProblemOption> excluded;
    std::vector<ProblemOption> correct;
    std::vector<ProblemOption> wrong;
    // Each operation works towards the same result, so the pools may hold both 8 + 4 and 15 - 3
    // for 12. At least one operation must be allowed, or there would be nothing to pick from
    // below.
    for (const ArithmeticOperation operation : settings.allowedOperations) {
        auto generated = GenerateOptionsFor(operation, result);
        excluded.push_back(generated.excluded);
        for (ProblemOption& option : generated.options)
            (option.isCorrect ? correct : wrong).push_back(std::move(option));
    }

    // The question is taken from the expressions kept apart from the options, and may use another
    // operation than the correct option does.
    const ReverseArithmeticProblemOption shown = TakeRandomItem(excluded);
    const bool isReverse = problemType == ArithmeticProblemType::Reverse;
    // A reverse problem shows the result and a gap; otherwise the child sees an expression and
    // looks for another one of equal value.
    return {isReverse ? Equation(QuestionMark, result) : Question(ConvertProblemToLatex(shown)), std::to_string(result),
            ChooseOptions(std::move(correct), std::move(wrong))};
}

// An operation other than these two is noticed when a problem is generated, not when the settings
// are passed in.
ProblemGeneratorReverse::OptionsForResult
ProblemGeneratorMixedReverseOptions::GenerateOptionsFor(ArithmeticOperation operation, int result) const {
    const int limit = settings.optionUpperLimit;
    if (operation == Addition)
        return ProblemGeneratorReverseAddition({limit, settings.problemUpperLimit, problemType})
            .GenerateOptionsForResult(result);
    if (operation == Subtraction)
        return ProblemGeneratorReverseSubtraction({limit, problemType}).GenerateOptionsForResult(result);
    throw Engine::ArgumentOutOfRangeError("Only addition and subtraction can be allowed.");
}

} // namespace Ondrel::KeltorMath::Problems
