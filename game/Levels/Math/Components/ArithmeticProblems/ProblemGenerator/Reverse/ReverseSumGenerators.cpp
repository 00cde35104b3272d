/*
 * Supplies sums and differences for the reverse problems, with or without crossing a ten. Both
 * generators choose a value first and then draw operands for it, redrawing until the ones digits
 * obey the crossing rule. The choice of value must therefore leave out those that the rule gives
 * too few forms, or the later draws cannot succeed. One wrong option may have any other permitted
 * value, and the rest stay close to the result.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Reverse/ReverseSumGenerators.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"

namespace Ondrel::KeltorMath::Problems {

using Expression = ProblemGeneratorReverse::Expression;
namespace Basic = ProblemGeneratorBasic;

namespace {

OperandRange ValuesCloseTo(int result, int exclusiveLimit) {
    constexpr int Reach = 3;
    // A result of 8 with a limit of 20 gives 5 to 10, three below and two above. With a limit of
    // 10 the upper end drops to 9.
    return {result < Reach ? 1 : result - Reach, std::min(exclusiveLimit, result + Reach) - 1};
}

Expression DrawExpression(ArithmeticOperation operation, int result, int limit, auto acceptsOnes) {
    const auto draw = [=] { return Basic::GenerateReverseOptionForOperation(operation, result, limit); };
    const ArithmeticProblem problem = DrawUntil(draw, [&](const ArithmeticProblem& drawn) {
        return acceptsOnes(OnesDigit(drawn.operand1), OnesDigit(drawn.operand2));
    });
    return {problem.operand1, problem.operand2, operation};
}

} // namespace

ProblemGeneratorReverseAddition::ProblemGeneratorReverseAddition(const Settings& settings)
    : ProblemGeneratorReverse(settings.problemType), settings(settings) {}

Expression ProblemGeneratorReverseAddition::DrawExcluded() {
    // Without crossing, a sum that ends in 1 has too few forms to leave out both orders of one.
    const bool avoidsOne = settings.nonCommutative && !settings.isCrossingTen;
    // With no crossing, 11 can only be 10 + 1 or 1 + 10, since 2 + 9 is refused, and each is the
    // other's swap.
    const auto isAccepted = [avoidsOne](int value) { return !avoidsOne || OnesDigit(value) != 1; };
    return GenerateNewOption(DrawWhere(LowerLimit, settings.resultUpperLimit - 1, isAccepted));
}

Expression ProblemGeneratorReverseAddition::GenerateNewOption(int result) const {
    // Ones digits that add up to exactly 10 are still allowed, so 13 + 7 passes and 13 + 8 does
    // not.
    return DrawExpression(ArithmeticOperation::Addition, result, settings.optionUpperLimit,
                          [this](int first, int second) { return settings.isCrossingTen || first + second <= 10; });
}

Expression ProblemGeneratorReverseAddition::GenerateCorrectOption(const Expression& excluded) const {
    return DrawOtherThan(excluded, settings.nonCommutative);
}

std::vector<Expression> ProblemGeneratorReverseAddition::GenerateOptions(int result) const {
    const auto drawWrong = [&](OperandRange values) {
        return GenerateNewOption(DrawWhere(values.low, values.high, [result](int value) { return value != result; }));
    };
    // A wrong option needs just one form, so it may take values that DrawExcluded avoids, such as
    // 11.
    std::vector wrong{drawWrong({LowerLimit, settings.resultUpperLimit - 1})};
    FillDistinct(wrong, WrongOptionsCount, [&] { return drawWrong(ValuesCloseTo(result, settings.resultUpperLimit)); });
    return wrong;
}

ProblemGeneratorReverseSubtraction::ProblemGeneratorReverseSubtraction(const Settings& settings)
    : ProblemGeneratorReverse(settings.problemType), settings(settings) {}

Expression ProblemGeneratorReverseSubtraction::DrawExcluded() {
    // Two minuends must be left above the result, and without crossing the limit itself, a whole ten, is none.
    const int largest = settings.optionUpperLimit - (settings.isCrossingTen ? 2 : 3);
    // With a limit of 20 and crossing, 18 still has 19 − 1 and 20 − 2. Without crossing the top is
    // 17, which has 18 − 1 and 19 − 2.
    return GenerateNewOption(DrawWhere(LowerLimit, largest, [this](int value) { return CanBeResult(value); }));
}

Expression ProblemGeneratorReverseSubtraction::GenerateNewOption(int result) const {
    const auto acceptsOnes = [this](int minuend, int subtrahend) {
        // Comparing the ones digits rules out borrowing, as in 12 − 5. The test for 0 goes further
        // and drops whole tens as minuends, even in 20 − 10, where nothing is borrowed.
        return settings.isCrossingTen || (minuend != 0 && minuend >= subtrahend);
    };
    return DrawExpression(ArithmeticOperation::Subtraction, result, settings.optionUpperLimit, acceptsOnes);
}

std::vector<Expression> ProblemGeneratorReverseSubtraction::GenerateOptions(int result) const {
    // The value is tested before operands are drawn for it. Without crossing and with a limit of
    // 20, 19 could only be 20 − 1, which GenerateNewOption never accepts.
    const auto isWrong = [&](int value) { return value != result && CanBeResult(value); };
    const auto drawWrong = [&](OperandRange values) {
        return GenerateNewOption(DrawWhere(values.low, values.high, isWrong));
    };
    std::vector wrong{drawWrong({LowerLimit, settings.optionUpperLimit - 1})};
    FillDistinct(wrong, WrongOptionsCount, [&] { return drawWrong(ValuesCloseTo(result, settings.optionUpperLimit)); });
    return wrong;
}

bool ProblemGeneratorReverseSubtraction::CanBeResult(int value) const {
    // Without borrowing, a result that ends in 9 needs a minuend ending in 9 and whole tens taken
    // away. Up to 20 that leaves 9 a single form, 19 − 10, and so no second one to offer as the
    // answer.
    return settings.isCrossingTen || OnesDigit(value) != 9;
}

} // namespace Ondrel::KeltorMath::Problems
