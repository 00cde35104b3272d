/*
 * Draws two-operand problems that fit a limit, through the choice of ranges where possible and by
 * redrawing elsewhere. GenerateProblem hands over to the routine of the operation, which either
 * finds a partner for a given operand or draws both numbers freely. Free subtractions and
 * divisions start as a sum or a product that is then turned round, so their answers are whole and
 * at least 1. The reverse options go from a result to its operands instead.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ProblemErrors.h"

namespace Ondrel::KeltorMath::Problems::ProblemGeneratorBasic {
namespace {

using enum ArithmeticOperation;
using enum SpecificOperandPosition;

constexpr int LargestResult = 999;
constexpr float HalfAndHalfRate = 0.4f;

// The given operand is placed first and swapped if it belongs second: 3 as Second with 8 gives 8 −
// 3. The caller must have drawn the other one for that position.
ArithmeticProblem Pair(SpecificOperand specific, int other, ArithmeticOperation operation, int limit) {
    const ArithmeticProblem problem{specific.value, other, operation, limit};
    return specific.position == First ? problem : problem.SwipeOperands();
}

ArithmeticProblem GenerateProblemForAddition(int limit, std::optional<SpecificOperand> specific) {
    if (specific)
        return Pair(*specific, Draw(1, limit - specific->value), Addition, limit);
    // The limit must be at least 2, or the first range is empty. With 20, a first addend of 7
    // leaves 1 to 13 for the other.
    const auto drawSum = [limit] {
        const int first = Draw(1, limit / 2);
        return ArithmeticProblem{first, Draw(1, limit - first), Addition, limit};
    };
    return DrawUntil(drawSum, AcceptSum).WithRandomSwipedOperands();
}

int DrawSubtractionPartner(SpecificOperand specific, int limit) {
    if (specific.position == Second)
        return Draw(specific.value + 1, limit);
    // A minuend of 1 would leave the empty range from 1 to 0. GenerateNextStep gets here when a
    // subtraction follows an answer of 1.
    if (specific.value == 1)
        throw Engine::ArgumentError("Specific operand cannot equals 1 when being first!", "specificOperand");
    return Draw(1, specific.value - 1);
}

ArithmeticProblem GenerateProblemForSubtraction(int limit, std::optional<SpecificOperand> specific) {
    if (specific)
        return Pair(*specific, DrawSubtractionPartner(*specific, limit), Subtraction, limit);
    // Swapping before solving lets either addend be the one taken away, so 3 and 5 can give 8 − 5
    // or 8 − 3.
    const auto drawSum = [limit] { return DrawAscendingSum(limit).WithRandomSwipedOperands(); };
    return DrawUntil(drawSum, AcceptSum).SolvedFor(First);
}

ArithmeticProblem DrawProduct(int limit) {
    const int first = Draw(1, limit);
    return {first, Draw(1, limit), Multiplication, limit};
}

ArithmeticProblem GenerateProblemForMultiplication(int limit, std::optional<SpecificOperand> specific) {
    if (specific)
        return Pair(*specific, Draw(1, limit), Multiplication, limit);
    // Limits up to 31 never need a redraw, as 31 × 31 is 961; with 32, the draw 32 × 32 = 1024 is
    // thrown back.
    const auto isSmallEnough = [](const ArithmeticProblem& product) {
        return product.CorrectAnswer() <= LargestResult;
    };
    return DrawUntil([limit] { return DrawProduct(limit); }, isSmallEnough).WithRandomSwipedOperands();
}

int DrawDivisionPartner(SpecificOperand specific, int limit) {
    const int value = specific.value;
    if (specific.position == First)
        return DrawWhere(1, limit, [value](int divisor) { return value % divisor == 0; });
    // For a divisor of 4 and a limit of 10 this picks from 4, 8 and so on to 40, which keeps the
    // quotient from 1 to 10. Zero is tested first so that no remainder is taken by it.
    return DrawWhere(1, value * limit, [value](int dividend) { return value != 0 && dividend % value == 0; });
}

ArithmeticProblem GenerateProblemForDivision(int limit, std::optional<SpecificOperand> specific) {
    if (specific)
        return Pair(*specific, DrawDivisionPartner(*specific, limit), Division, limit);
    return DrawProduct(limit).SolvedFor(First);
}

ArithmeticProblem GenerateNewReverseAdditionOption(int result, int limit) {
    // For 7 with a limit of 5 the addend must be 2 to 5, or its partner would pass the limit.
    // Nothing fits a result of 1 or one above twice the limit.
    const int first = DrawWhere(1, limit, [=](int addend) { return addend < result && result - addend <= limit; });
    return {first, result - first, Addition, limit};
}

ArithmeticProblem GenerateNewReverseSubtractionOption(int result, int limit) {
    // The result must be below the limit: 3 with a limit of 10 gives anything from 4 − 1 to 10 −
    // 7.
    const int minuend = Draw(result + 1, limit);
    return {minuend, minuend - result, Subtraction, limit};
}

} // namespace

ArithmeticProblem GenerateProblem(ArithmeticOperation operation, int upperLimit,
                                  std::optional<SpecificOperand> specificOperand) {
    switch (operation) {
    case Addition: return GenerateProblemForAddition(upperLimit, specificOperand);
    case Subtraction: return GenerateProblemForSubtraction(upperLimit, specificOperand);
    case Multiplication: return GenerateProblemForMultiplication(upperLimit, specificOperand);
    case Division: return GenerateProblemForDivision(upperLimit, specificOperand);
    default: throw ArithmeticOperationNotSupportedException(operation);
    }
}

ArithmeticProblem GenerateNextStep(const ArithmeticProblem& first, ArithmeticOperation operation) {
    return GenerateProblem(operation, first.optionUpperLimit, SpecificOperand{first.CorrectAnswer(), First});
}

ArithmeticProblem GenerateReverseOptionForOperation(ArithmeticOperation operation, int result, int upperLimit) {
    switch (operation) {
    case Addition: return GenerateNewReverseAdditionOption(result, upperLimit);
    case Subtraction: return GenerateNewReverseSubtractionOption(result, upperLimit);
    default: throw ArithmeticOperationNotSupportedException(operation);
    }
}

ArithmeticProblem DrawAscendingSum(int upperLimit) {
    // Stopping at half the limit keeps the next range from being empty: with 9 the smaller addend
    // is at most 4, which leaves 4 to 5 for the other.
    const int smaller = Draw(1, upperLimit / 2);
    return {smaller, Draw(smaller, upperLimit - smaller), Addition, upperLimit};
}

bool AcceptSum(const ArithmeticProblem& sum) {
    const int total = sum.CorrectAnswer();
    // With a limit of 20 this concerns 10 + 10 alone, which passes when Chance() falls below 0.4.
    // Other doubles such as 6 + 6 are not held back.
    if (sum.operand1 == sum.operand2 && total == sum.optionUpperLimit && Chance() >= HalfAndHalfRate)
        return false;
    return total <= std::min(sum.optionUpperLimit, LargestResult);
}

} // namespace Ondrel::KeltorMath::Problems::ProblemGeneratorBasic
