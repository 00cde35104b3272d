/*
 * Gives the level tables of three subtraction sections. The rows lead from narrow operand ranges
 * to wide ones, mostly by passing different settings to Difference. Two of the tables close with
 * reviews that name rows by their first levels, so those numbers depend on the row bounds above
 * them. Each table covers levels 1 to 60 exactly once.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/ProblemGeneratorConfigs.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Recipes.h"

namespace Ondrel::KeltorMath::Problems {

using namespace Recipes;

// clang-format off
LevelTable SubtractionTo20ProblemGeneratorConfig::Table() const {
    using enum ArithmeticProblemType;
    using enum CrossingTenOption;
    // The first four rows narrow the operands; the range {20, 20} of levels 7 to 9, for instance,
    // holds only 20. From 12 on the ranges are left out. The reviews start from 12 as well, so the
    // introductory rows don't come back. Levels 58 and 60 keep only 12 and 37, without the
    // WhichDifference rows.
    return {
        {Levels(1, 3),   Teens({})},
        {Levels(4, 6),   Difference({.optionUpperLimit = 20, .resultUpperLimit = 20,
                                     .crossingTenOption = NotCrossingTen, .firstOperandRange = {{10, 20}},
                                     .secondOperandRange = {{1, 9}}})},
        {Levels(7, 9),   Difference({.optionUpperLimit = 20, .resultUpperLimit = 20, .firstOperandRange = {{20, 20}},
                                     .secondOperandRange = {{1, 9}}})},
        {Levels(10, 11), Difference({.optionUpperLimit = 20, .resultUpperLimit = 20, .firstOperandRange = {{11, 20}},
                                     .secondOperandRange = {{10, 19}}})},
        {Levels(12, 36), Difference({.optionUpperLimit = 20, .resultUpperLimit = 20})},
        {Levels(37, 46), Difference({.optionUpperLimit = 20, .resultUpperLimit = 20, .problemType = MissingOperand})},
        {Levels(47, 51), WhichDifference({.optionUpperLimit = 20, .problemType = Reverse})},
        {Levels(52, 55), WhichDifference({.optionUpperLimit = 20, .problemType = SameResult})},
        {Levels(56, 57) | Levels(59), Review({12, 37, 47, 52})},
        {Levels(58) | Levels(60), Review({12, 37})},
    };
}

LevelTable SubtractionTo100LearningProblemGeneratorConfig::Table() const {
    using enum CrossingTenOption;
    // Ten rows of six levels each, so level 20 falls into the fourth row, 19 to 24. There are no
    // reviews, so no row is referred to by number. The three rows from 25 to 42 all have one
    // tenfold operand and differ only in which operand is given a range and how wide it is.
    return {
        {Levels(1, 6),   TensDifference({.numberOfTenfoldOperands = 2})},
        {Levels(7, 12),  LessDigit({.digitPlaceToSubtract = DigitPlaceValue::Ones})},
        {Levels(13, 18), LessDigit({.digitPlaceToSubtract = DigitPlaceValue::Tens})},
        {Levels(19, 24), Difference({.optionUpperLimit = 100, .resultUpperLimit = 100,
                                     .crossingTenOption = NotCrossingTen, .firstOperandRange = {{11, 99}},
                                     .secondOperandRange = {{1, 9}}})},
        {Levels(25, 30), TensDifference({.numberOfTenfoldOperands = 1, .firstOperandRange = {{11, 99}}})},
        {Levels(31, 36), TensDifference({.numberOfTenfoldOperands = 1, .secondOperandRange = {{1, 9}}})},
        {Levels(37, 42), TensDifference({.numberOfTenfoldOperands = 1, .secondOperandRange = {{11, 99}}})},
        {Levels(43, 48), Difference({.optionUpperLimit = 100, .resultUpperLimit = 100,
                                     .crossingTenOption = MustCrossTen, .firstOperandRange = {{10, 99}},
                                     .secondOperandRange = {{1, 9}}})},
        {Levels(49, 54), Difference({.optionUpperLimit = 100, .resultUpperLimit = 100,
                                     .crossingTenOption = NotCrossingTen, .firstOperandRange = {{11, 99}},
                                     .secondOperandRange = {{10, 98}}})},
        {Levels(55, 60), Difference({.optionUpperLimit = 100, .resultUpperLimit = 100})},
    };
}

LevelTable SubtractionTo100PracticeProblemGeneratorConfig::Table() const {
    using enum ArithmeticProblemType;
    using enum CrossingTenOption;
    // Each row that rules out crossing ten has a later twin that differs only in lacking this
    // limit: 1 and 9, 5 and 28, 41 and 43, 47 and 51. Difference states the limit through
    // crossingTenOption, WhichDifference through the flag isCrossingTen. The first review mixes
    // all eight rows, the second only the four Difference rows.
    return {
        {Levels(1, 4),   Difference({.optionUpperLimit = 100, .resultUpperLimit = 100,
                                     .crossingTenOption = NotCrossingTen})},
        {Levels(5, 8),   Difference({.optionUpperLimit = 100, .resultUpperLimit = 100, .problemType = MissingOperand,
                                     .crossingTenOption = NotCrossingTen})},
        {Levels(9, 27),  Difference({.optionUpperLimit = 100, .resultUpperLimit = 100})},
        {Levels(28, 40), Difference({.optionUpperLimit = 100, .resultUpperLimit = 100, .problemType = MissingOperand})},
        {Levels(41, 42), WhichDifference({.optionUpperLimit = 100, .problemType = Reverse, .isCrossingTen = false})},
        {Levels(43, 46), WhichDifference({.optionUpperLimit = 100, .problemType = Reverse})},
        {Levels(47, 50), WhichDifference({.optionUpperLimit = 100, .problemType = SameResult, .isCrossingTen = false})},
        {Levels(51, 54), WhichDifference({.optionUpperLimit = 100, .problemType = SameResult})},
        {Levels(55, 57) | Levels(59), Review({1, 5, 41, 9, 47, 28, 43, 51})},
        {Levels(58) | Levels(60), Review({1, 5, 9, 28})},
    };
}
// clang-format on

} // namespace Ondrel::KeltorMath::Problems
