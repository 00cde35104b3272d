/*
 * Gives the level tables of two multiplication sections. The first goes through the operands 1 to
 * 9 one after another with Times and has no reviews, so its rows can be moved without any number
 * to correct. The second draws both operands from 1 to 10 with Product and WhichProduct and closes
 * with reviews, which refer to its rows by their first levels.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/ProblemGeneratorConfigs.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Recipes.h"

namespace Ondrel::KeltorMath::Problems {

using namespace Recipes;

// clang-format off
LevelTable MultiplicationLearningProblemGeneratorConfig::Table() const {
    using enum ArithmeticProblemType;
    // Operand 1 has a single row. Each operand from 2 to 9 then has three: plain, one level of
    // SameResult, and one with swipeOperands. Operands 2 and 3 take eight levels each and 4 to 9
    // take seven, so 2 + 2 * 8 + 6 * 7 = 60. A level added to one operand must be taken from
    // another.
    return {
        {Levels(1, 2),   Times({.upperLimit = 10, .specificOperand = 1, .swipeOperands = true})},
        {Levels(3, 5),   Times({.upperLimit = 10, .specificOperand = 2})},
        {Levels(6),      Times({.problemType = SameResult, .upperLimit = 10, .specificOperand = 2})},
        {Levels(7, 10),  Times({.upperLimit = 10, .specificOperand = 2, .swipeOperands = true})},
        {Levels(11, 13), Times({.upperLimit = 10, .specificOperand = 3})},
        {Levels(14),     Times({.problemType = SameResult, .upperLimit = 10, .specificOperand = 3})},
        {Levels(15, 18), Times({.upperLimit = 10, .specificOperand = 3, .swipeOperands = true})},
        {Levels(19, 21), Times({.upperLimit = 10, .specificOperand = 4})},
        {Levels(22),     Times({.problemType = SameResult, .upperLimit = 10, .specificOperand = 4})},
        {Levels(23, 25), Times({.upperLimit = 10, .specificOperand = 4, .swipeOperands = true})},
        {Levels(26, 28), Times({.upperLimit = 10, .specificOperand = 5})},
        {Levels(29),     Times({.problemType = SameResult, .upperLimit = 10, .specificOperand = 5})},
        {Levels(30, 32), Times({.upperLimit = 10, .specificOperand = 5, .swipeOperands = true})},
        {Levels(33, 35), Times({.upperLimit = 10, .specificOperand = 6})},
        {Levels(36),     Times({.problemType = SameResult, .upperLimit = 10, .specificOperand = 6})},
        {Levels(37, 39), Times({.upperLimit = 10, .specificOperand = 6, .swipeOperands = true})},
        {Levels(40, 42), Times({.upperLimit = 10, .specificOperand = 7})},
        {Levels(43),     Times({.problemType = SameResult, .upperLimit = 10, .specificOperand = 7})},
        {Levels(44, 46), Times({.upperLimit = 10, .specificOperand = 7, .swipeOperands = true})},
        {Levels(47, 49), Times({.upperLimit = 10, .specificOperand = 8})},
        {Levels(50),     Times({.problemType = SameResult, .upperLimit = 10, .specificOperand = 8})},
        {Levels(51, 53), Times({.upperLimit = 10, .specificOperand = 8, .swipeOperands = true})},
        {Levels(54, 56), Times({.upperLimit = 10, .specificOperand = 9})},
        {Levels(57),     Times({.problemType = SameResult, .upperLimit = 10, .specificOperand = 9})},
        {Levels(58, 60), Times({.upperLimit = 10, .specificOperand = 9, .swipeOperands = true})},
    };
}

LevelTable MultiplicationPracticeProblemGeneratorConfig::Table() const {
    using enum ArithmeticProblemType;
    // From 51 on two reviews alternate: odd levels mix all three rows above, while even ones leave
    // out level 41, the WhichProduct row.
    return {
        {Levels(1, 26),  Product({.optionUpperLimit = 10, .optionLowerLimit = 1})},
        {Levels(27, 40), Product({.optionUpperLimit = 10, .optionLowerLimit = 1, .problemType = MissingOperand})},
        {Levels(41, 50), WhichProduct({.optionUpperLimit = 10, .optionLowerLimit = 1, .problemType = Reverse})},
        {Levels(51) | Levels(53) | Levels(55) | Levels(57) | Levels(59), Review({1, 27, 41})},
        {Levels(52) | Levels(54) | Levels(56) | Levels(58) | Levels(60), Review({1, 27})},
    };
}
// clang-format on

} // namespace Ondrel::KeltorMath::Problems
