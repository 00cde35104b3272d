/*
 * Maps the levels of the powers section to recipes for powers, roots and sums or differences that
 * contain them. The table moves from writing powers to squares and roots, then combines them with
 * other operations, and ends with higher exponents and reviews. Review lists name rows by their
 * first level, so they depend on where the rows begin.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/ProblemGeneratorConfigs.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Recipes.h"

namespace Ondrel::KeltorMath::Problems {

using namespace Recipes;

// clang-format off
LevelTable ExponentiationProblemGeneratorConfig::Table() const {
    using enum ArithmeticOperation;
    using enum ArithmeticProblemType;
    // Each entry pairs a range of bases with a range of exponents, and larger bases get smaller
    // exponents so that the powers stay below 100: at most 2^4 = 16, 4^3 = 64 and 9^2 = 81. Base 1
    // can take exponents from 5 to 9 because its power is still 1. The row for levels 46 to 51
    // uses this table, and its own limits of 9 enclose it.
    const PowerTable exponentsByBase{{{1, 1}, {5, 9}}, {{2, 2}, {2, 4}}, {{3, 4}, {2, 3}}, {{5, 9}, {2, 2}}};
    // The MixedPowers rows set both power limits to 2, so they work with squares, and the largest
    // base just reaches the general limit: 10^2 = 100. Levels 52 to 55 have no such bound, since
    // 10^5 is already 100000. The shorter Review list leaves out the rows that begin at 1, 13, 36
    // and 52, which include both rows that turn something into a power.
    return {
        {Levels(1, 5),   Powers({.lowerLimitBase = 1, .upperLimitBase = 10, .lowerLimitPower = 1, .upperLimitPower = 5,
                                 .exponentiationProblemType = ExponentiationProblemType::TransformIntoExponentiation,
                                 .oneBase = true})},
        {Levels(6, 12),  Powers({.lowerLimitBase = 1, .upperLimitBase = 10, .lowerLimitPower = 1, .upperLimitPower = 2,
                                 .onePowerOnly = true})},
        {Levels(13, 17), Roots({.lowerLimitBase = 1, .upperLimitBase = 10, .upperLimitRoot = 2, .onePowerOnly = true})},
        {Levels(18, 23), Roots({.problemType = MissingOperand, .lowerLimitBase = 1, .upperLimitBase = 10,
                                .upperLimitRoot = 2, .onePowerOnly = true})},
        {Levels(24, 29), Powers({.lowerLimitBase = 1, .upperLimitBase = 10, .lowerLimitPower = 1, .upperLimitPower = 2,
                                 .exponentiationProblemType = ExponentiationProblemType::DefaultRoot,
                                 .onePowerOnly = true})},
        {Levels(30, 35), MixedPowers({.upperLimitBase = 10, .lowerLimitPower = 2, .upperLimitPower = 2,
                                      .generalUpperLimit = 100, .arithmeticOperations = {Addition, Subtraction}})},
        {Levels(36, 39), MixedPowers({.upperLimitBase = 10, .lowerLimitPower = 2, .upperLimitPower = 2,
                                      .generalUpperLimit = 100,
                                      .exponentiationProblemType = ExponentiationProblemType::DefaultRoot,
                                      .arithmeticOperations = {Addition, Subtraction}})},
        {Levels(40, 45), MixedPowers({.upperLimitBase = 10, .lowerLimitPower = 2, .upperLimitPower = 2,
                                      .generalUpperLimit = 100,
                                      .exponentiationProblemType = ExponentiationProblemType::DefaultRoot,
                                      .arithmeticOperations = {Mixed}})},
        {Levels(46, 51), Powers({.lowerLimitBase = 1, .upperLimitBase = 9, .lowerLimitPower = 1, .upperLimitPower = 9,
                                 .specificPowers = exponentsByBase})},
        {Levels(52, 55), Powers({.lowerLimitBase = 2, .upperLimitBase = 10, .lowerLimitPower = 3, .upperLimitPower = 5,
                                 .exponentiationProblemType = ExponentiationProblemType::TransformIntoExponentiation})},
        {Levels(56, 57) | Levels(59), Review({1, 6, 13, 18, 24, 30, 36, 40, 46, 52})},
        {Levels(58) | Levels(60), Review({6, 18, 24, 30, 40, 46})},
    };
}
// clang-format on

} // namespace Ondrel::KeltorMath::Problems
