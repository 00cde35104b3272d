/*
 * Builds expressions of two or three operations and hands each over as a text and a last step. The
 * text shows the whole expression, while the last step already has the inner results as its
 * operands and so yields the answer. The number of actions is the first choice; with two actions,
 * the base operation then decides between one priority and mixed priorities. Operands are drawn
 * first and tested afterwards, and a draw that breaks a limit is repeated. The settings are only
 * read, so one problem leaves nothing behind for the next.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Mixed/ProblemGeneratorMixed.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ProblemErrors.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Mixed/BasicOperations.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;
using enum SpecificOperandPosition;
namespace Basic = ProblemGeneratorBasic;

namespace {

// Brackets go around every sum or difference, even where the order of operations would not need
// them, as in (5 + 2) + 3 × 4.
std::string BracketedIfLowPriority(const ArithmeticProblem& part) {
    return ConvertProblemToLatex(part, IsLowPriorityOperation(part.operation));
}

/// Whether a division only undoes the other step, or divides a number by itself.
bool HasTrivialDivision(const ArithmeticProblem& first, const ArithmeticProblem& second) {
    if (first.operation != Division && second.operation != Division)
        return false;
    // In a ÷ b × c the divisor is in the first step, in a × b ÷ c in the second. The test below
    // catches 6 ÷ 6 × 2 and 6 ÷ 3 × 3 as well as 3 × 4 ÷ 3 and 3 × 4 ÷ 4.
    const int divisor = first.operation == Division ? first.operand2 : second.operand2;
    return first.operand1 == divisor || first.operand2 == second.operand2;
}

// The inner result is what - subtracts from, and what ÷ divides by. As a divisor it can have any
// value, since a multiple of it serves as the dividend; as a dividend, 7 could only be divided by
// 1 and 7. For + and × the side does not change the result, so chance decides.
SpecificOperandPosition DrawSideOfInnerStep(ArithmeticOperation outer) {
    if (outer == Subtraction)
        return First;
    return outer == Division ? Second : DrawPosition();
}

} // namespace

ProblemGeneratorMixed::ProblemGeneratorMixed(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {
    if (settings.numberOfActions < MinNumberOfActions || settings.numberOfActions > MaxNumberOfActions)
        throw Engine::ArgumentOutOfRangeError("A problem has two or three actions.", "numberOfActions");
}

ComplexArithmeticProblem ProblemGeneratorMixed::GenerateProblem() {
    return settings.numberOfActions == 3 ? GenerateProblem3Actions() : GenerateProblem2Actions();
}

ComplexArithmeticProblem ProblemGeneratorMixed::GenerateProblem3Actions() const {
    // Division is not drawn here, so the two halves never have to divide evenly.
    const ArithmeticOperation middle = TakeRandomItem(std::array{Addition, Subtraction, Multiplication});
    const auto [left, right] = middle == Multiplication ? DrawFactors() : DrawTerms(middle);
    const std::string text = ConvertProblemToLatex(BracketedIfLowPriority(left), BracketedIfLowPriority(right), middle);
    // For (2 + 3) × (9 - 5) the last step is 5 × 4, which gives the answer 20.
    return IntegerProblem(Question(text), {left.CorrectAnswer(), right.CorrectAnswer(), middle, LimitFor(middle)});
}

std::pair<ArithmeticProblem, ArithmeticProblem> ProblemGeneratorMixed::DrawFactors() const {
    const auto drawFactor = [this](ArithmeticOperation operation) {
        // Each factor has its own bound, so it is redrawn without touching the other. With an
        // `optionUpperLimit` of 10, 4 + 5 is kept, while 4 + 6 is redrawn because the bound itself
        // is excluded.
        return DrawUntil(
            [&] { return Basic::GenerateProblem(operation, settings.lowPriorityProblemUpperLimit); },
            [&](const ArithmeticProblem& part) { return part.CorrectAnswer() < settings.optionUpperLimit; });
    };
    const ArithmeticOperation left = TakeRandomItem(LowPriorityOperations);
    const ArithmeticOperation right = TakeRandomItem(LowPriorityOperations);
    const ArithmeticProblem leftFactor = drawFactor(left);
    return {leftFactor, drawFactor(right)};
}

std::pair<ArithmeticProblem, ArithmeticProblem> ProblemGeneratorMixed::DrawTerms(ArithmeticOperation middle) const {
    const ArithmeticOperation left = TakeRandomItem(AllOperations);
    // At least one term is a product or a quotient: after a + or - on the left, the right can only
    // be × or ÷.
    const ArithmeticOperation right =
        IsLowPriorityOperation(left) ? TakeRandomItem(HighPriorityOperations) : TakeRandomItem(AllOperations);
    const auto draw = [&] {
        const ArithmeticProblem leftTerm = Basic::GenerateProblem(left, LimitFor(left));
        return std::pair(leftTerm, Basic::GenerateProblem(right, LimitFor(right)));
    };
    // The condition joins both terms, so they are redrawn as a pair, with their operations kept.
    // With a limit of 20, 3 × 4 + (5 + 2) = 19 passes and 3 × 4 + (5 + 3) = 20 does not. A
    // difference must be positive, so 2 × 3 - (4 + 2) = 0 is redrawn too.
    return DrawUntil(draw, [&](const auto& terms) {
        const int result = Apply(middle, terms.first.CorrectAnswer(), terms.second.CorrectAnswer());
        return middle == Subtraction ? result > 0 : result < settings.lowPriorityProblemUpperLimit;
    });
}

ComplexArithmeticProblem ProblemGeneratorMixed::GenerateProblem2Actions() const {
    // The constructor accepts this operation, so the error only appears when a problem with two
    // actions is generated.
    if (settings.baseOperation == Exponentiation)
        throw ArithmeticOperationNotSupportedException();
    return settings.baseOperation == Mixed ? GenerateMixedActionLevelProblem() : GenerateSameActionLevelProblem();
}

ComplexArithmeticProblem ProblemGeneratorMixed::GenerateSameActionLevelProblem() const {
    const bool isLowPriority = IsLowPriorityOperation(settings.baseOperation);
    const int limit = isLowPriority ? settings.lowPriorityProblemUpperLimit : settings.problemUpperLimit;
    // The base operation only sets the priority. With `Addition` the result may just as well be a
    // - b + c as a + b - c, because the first operation is drawn again and the second is its
    // inverse.
    const ArithmeticOperation operation =
        TakeRandomItem(isLowPriority ? LowPriorityOperations : HighPriorityOperations);
    const auto draw = [=] {
        const ArithmeticProblem start = Basic::GenerateProblem(operation, limit);
        return std::pair(start, Basic::GenerateNextStep(start, Inverse(operation)));
    };
    const auto [first, second] =
        DrawUntil(draw, [this](const auto& steps) { return AcceptsSteps(steps.first, steps.second); });
    // Both steps have the same priority and are read from left to right, so the first needs no
    // brackets. Only the second operand of the second step is added to the text, as its first
    // operand is the result already shown by the first step.
    const std::string text = ConvertProblemToLatex(ConvertProblemToLatex(first), second.operand2, second.operation);
    return IntegerProblem(Question(text), second);
}

bool ProblemGeneratorMixed::AcceptsSteps(const ArithmeticProblem& first, const ArithmeticProblem& second) const {
    // The first operand of the second step is the first step's result, so that result is held to
    // the operand limit as well. With a limit of 20, 15 + 8 - 4 is refused because of the 23 in
    // the middle.
    const std::array operands{first.operand1, first.operand2, second.operand1, second.operand2};
    const int largestOperand =
        IsLowPriorityOperation(first.operation) ? settings.lowPriorityOptionUpperLimit : settings.optionUpperLimit;
    if (std::ranges::max(operands) > largestOperand || HasTrivialDivision(first, second))
        return false;
    // The final result is not among the operands and needs its own test.
    if (settings.excludeOne && (std::ranges::count(operands, 1) > 0 || second.CorrectAnswer() == 1))
        return false;
    // 8 + 5 - 6 goes up to 13 and back down to 7, crossing ten twice, and is refused under
    // `MayCrossTen`.
    return settings.crossingTenOption != CrossingTenOption::MayCrossTen || !first.IsCrossingTen() ||
           !second.IsCrossingTen();
}

ComplexArithmeticProblem ProblemGeneratorMixed::GenerateMixedActionLevelProblem() const {
    const ArithmeticOperation low = TakeRandomItem(LowPriorityOperations);
    const auto high = settings.requiredOperation ? *settings.requiredOperation : TakeRandomItem(HighPriorityOperations);
    const bool isBracketed = settings.hasParentheses ? *settings.hasParentheses : TossCoin();
    // Even a bracketed sum is bounded by `optionUpperLimit` here, because its value becomes an
    // operand of × or ÷.
    const ArithmeticProblem inner = Basic::GenerateProblem(isBracketed ? low : high, settings.optionUpperLimit);
    if (isBracketed)
        return JoinToOperand(inner, high, isBracketed);
    // A product at or above the limit cannot be added to and stay below it. With a limit of 20, 4
    // × 6 = 24 can only be followed by a subtraction, whatever `low` was drawn.
    const bool leavesNoRoom = high == Multiplication && inner.CorrectAnswer() >= settings.lowPriorityProblemUpperLimit;
    return JoinToOperand(inner, leavesNoRoom ? Subtraction : low, isBracketed);
}

ComplexArithmeticProblem ProblemGeneratorMixed::JoinToOperand(ArithmeticProblem inner, ArithmeticOperation outer,
                                                              bool isBracketed) const {
    const int redrawLimit = isBracketed ? settings.lowPriorityProblemUpperLimit : settings.optionUpperLimit;
    // Nothing from 1 upwards can be taken from 1 and leave a positive result. The redraw keeps the
    // operation, so the choice of priorities made by the caller still holds. `inner` is a copy,
    // and both its value and its text are used only after this point.
    RedrawWhile([&] { return outer == Subtraction && inner.CorrectAnswer() == 1; },
                [&] { inner = Basic::GenerateProblem(inner.operation, redrawLimit); });

    const SpecificOperandPosition side = DrawSideOfInnerStep(outer);
    // The inner step takes part as a plain number here. For (2 + 3) × 4 this is 5 × 4, and the
    // text below puts 2 + 3 back in place of the 5.
    const ArithmeticProblem whole = DrawOuterStep(outer, {inner.CorrectAnswer(), side});
    const std::string innerText = ConvertProblemToLatex(inner, isBracketed);
    return IntegerProblem(Question(side == First ? ConvertProblemToLatex(innerText, whole.operand2, outer)
                                                 : ConvertProblemToLatex(whole.operand1, innerText, outer)),
                          whole);
}

ArithmeticProblem ProblemGeneratorMixed::DrawOuterStep(ArithmeticOperation outer, SpecificOperand inner) const {
    if (settings.lowPriorityOptionUpperLimit == 10) {
        // For a subtraction the digit stays below the inner value, which keeps the difference
        // positive: after 2 × 3 it is 1 to 5.
        const int digit = DrawWhere(1, 9, [&](int value) { return outer != Subtraction || value < inner.value; });
        const ArithmeticProblem step{inner.value, digit, outer, settings.lowPriorityProblemUpperLimit};
        if (IsLowPriorityOperation(outer))
            return inner.position == First ? step : step.SwipeOperands();
    }
    return Basic::GenerateProblem(outer, LimitFor(outer), inner);
}

// Problems with a single priority do not use this for × and ÷: there `problemUpperLimit` bounds
// the steps.
int ProblemGeneratorMixed::LimitFor(ArithmeticOperation operation) const {
    return IsLowPriorityOperation(operation) ? settings.lowPriorityProblemUpperLimit : settings.optionUpperLimit;
}

} // namespace Ondrel::KeltorMath::Problems
