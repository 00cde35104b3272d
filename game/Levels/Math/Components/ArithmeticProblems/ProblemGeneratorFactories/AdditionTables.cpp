/*
 * Maps the levels of three addition sections to generator recipes, one table for each section.
 * Every row joins a set of levels to the settings for its problems, and together the rows of a
 * table cover levels 1 to 60 without gaps or overlaps. The numbers given to Review are the first
 * levels of other rows in the same table, so moving the start of a row means changing those lists
 * too. Designated initializers must follow the order in which the settings declare their fields.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/ProblemGeneratorConfigs.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Recipes.h"

namespace Ondrel::KeltorMath::Problems {

using namespace Recipes;

// clang-format off
LevelTable AdditionTo20ProblemGeneratorConfig::Table() const {
    using enum ArithmeticProblemType;
    // The first rows fix or narrow the first operand around ten before both addends may vary
    // freely up to 20. Level 6 starts at 11 rather than 10 because its sums are held at 20: 11 + 9
    // just fits the addend limit of 9, while 10 would need another 10. The second Review row
    // leaves out the two WhichSum rows, 47 and 52, and neither Review row returns to levels 1 to
    // 6.
    return {
        {Levels(1, 3),   Sum({.optionUpperLimit = 10, .resultUpperLimit = 20, .firstOperandRange = {{10, 10}}})},
        {Levels(4),      Sum({.optionUpperLimit = 9, .resultUpperLimit = 20, .firstOperandRange = {{10, 19}}})},
        {Levels(5),      Sum({.optionUpperLimit = 10, .resultUpperLimit = 20, .problemType = MissingOperand,
                              .firstOperandRange = {{10, 10}}})},
        {Levels(6),      Sum({.optionUpperLimit = 9, .resultUpperLimit = 20, .problemType = MissingOperand,
                              .firstOperandRange = {{11, 19}}, .sumEqualsUpperLimit = true})},
        {Levels(7, 30),  Sum({.optionUpperLimit = 20, .resultUpperLimit = 20})},
        {Levels(31, 38), Sum({.optionUpperLimit = 20, .resultUpperLimit = 20, .problemType = MissingOperand})},
        {Levels(39, 46), Sum({.optionUpperLimit = 20, .resultUpperLimit = 20, .numberOfOperands = 3})},
        {Levels(47, 51), WhichSum({.optionUpperLimit = 20, .resultUpperLimit = 20, .problemType = Reverse})},
        {Levels(52, 55), WhichSum({.optionUpperLimit = 20, .resultUpperLimit = 20, .problemType = SameResult})},
        {Levels(56, 57) | Levels(59), Review({7, 31, 39, 47, 52})},
        {Levels(58) | Levels(60), Review({7, 31, 39})},
    };
}

LevelTable AdditionTo100LearningProblemGeneratorConfig::Table() const {
    using enum CrossingTenOption;
    // Difficulty rises from whole tens to free sums, and this table has no Review row. Levels 26
    // to 32 and 40 to 46 both add one digit to a two-digit number and differ mainly in the
    // crossing option: 42 + 5 suits the first, 47 + 8 the second. The operand ranges alone would
    // allow 99 + 99 in levels 47 to 53, so the limit of 100 has to come from resultUpperLimit.
    return {
        {Levels(1, 6),   TensSum({.numberOfTenfoldOperands = 2, .persistentOperandRange = {1, 1}})},
        {Levels(7, 12),  TensSum({.numberOfTenfoldOperands = 2, .persistentOperandRange = {1, 9}})},
        {Levels(13, 18), TensSum({.numberOfTenfoldOperands = 1, .persistentOperandRange = {1, 9}})},
        {Levels(19, 25), TensSum({.numberOfTenfoldOperands = 1, .persistentOperandRange = {10, 90}})},
        {Levels(26, 32), Sum({.optionUpperLimit = 100, .resultUpperLimit = 100, .crossingTenOption = NotCrossingTen,
                              .firstOperandRange = {{10, 98}}, .secondOperandRange = {{1, 9}}})},
        {Levels(33, 39), ToNextTen({})},
        {Levels(40, 46), Sum({.optionUpperLimit = 100, .resultUpperLimit = 100, .crossingTenOption = MustCrossTen,
                              .firstOperandRange = {{10, 99}}, .secondOperandRange = {{1, 9}}})},
        {Levels(47, 53), Sum({.optionUpperLimit = 100, .resultUpperLimit = 100, .crossingTenOption = NotCrossingTen,
                              .firstOperandRange = {{10, 99}}, .secondOperandRange = {{10, 99}}})},
        {Levels(54, 60), Sum({.optionUpperLimit = 100, .resultUpperLimit = 100})},
    };
}

LevelTable AdditionTo100PracticeProblemGeneratorConfig::Table() const {
    using enum ArithmeticProblemType;
    using enum CrossingTenOption;
    // Each kind of problem appears first without crossing ten and later with crossing allowed, for
    // instance levels 43 to 44 before 45 to 48. Sum expresses this with crossingTenOption and
    // WhichSum with isCrossingTen, which must be set to false because it is true by default: 34 +
    // 26 is then allowed, 37 + 26 is not. The second Review list holds only Sum rows and drops 37,
    // 39, 49 and 53.
    return {
        {Levels(1, 4),   Sum({.optionUpperLimit = 100, .resultUpperLimit = 100, .crossingTenOption = NotCrossingTen})},
        {Levels(5, 8),   Sum({.optionUpperLimit = 100, .resultUpperLimit = 100, .problemType = MissingOperand,
                              .crossingTenOption = NotCrossingTen})},
        {Levels(9, 24),  Sum({.optionUpperLimit = 100, .resultUpperLimit = 100})},
        {Levels(25, 36), Sum({.optionUpperLimit = 100, .resultUpperLimit = 100, .problemType = MissingOperand})},
        {Levels(37, 38), WhichSum({.optionUpperLimit = 100, .resultUpperLimit = 100, .problemType = Reverse,
                                   .isCrossingTen = false})},
        {Levels(39, 42), WhichSum({.optionUpperLimit = 100, .resultUpperLimit = 100, .problemType = Reverse})},
        {Levels(43, 44), Sum({.optionUpperLimit = 100, .resultUpperLimit = 100, .numberOfOperands = 3,
                              .crossingTenOption = NotCrossingTen})},
        {Levels(45, 48), Sum({.optionUpperLimit = 100, .resultUpperLimit = 100, .numberOfOperands = 3})},
        {Levels(49, 52), WhichSum({.optionUpperLimit = 100, .resultUpperLimit = 100, .problemType = SameResult,
                                   .isCrossingTen = false})},
        {Levels(53, 55), WhichSum({.optionUpperLimit = 100, .resultUpperLimit = 100, .problemType = SameResult})},
        {Levels(56, 57) | Levels(59), Review({1, 5, 37, 9, 25, 39, 43, 45, 49, 53})},
        {Levels(58) | Levels(60), Review({1, 5, 9, 25, 43, 45})},
    };
}
// clang-format on

} // namespace Ondrel::KeltorMath::Problems
