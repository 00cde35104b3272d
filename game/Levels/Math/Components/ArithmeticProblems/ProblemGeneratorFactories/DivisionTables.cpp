/*
 * Maps the 60 levels of the division section to recipes, from plain quotients through missing
 * operands to choosing among quotients, with reviews at the end.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/ProblemGeneratorConfigs.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Recipes.h"

namespace Ondrel::KeltorMath::Problems {

using namespace Recipes;

// clang-format off
LevelTable DivisionProblemGeneratorConfig::Table() const {
    using enum ArithmeticProblemType;
    // The missing operand is first always the divisor, as in 12 : ? = 4, and from level 35 the
    // dividend, as in ? : 3 = 4. The lower limit of 1 keeps zero out of the Quotient rows. Levels
    // 58 and 60 review only those rows, without 43 and 52.
    return {
        {Levels(1, 26),  Quotient({.optionUpperLimit = 10, .optionLowerLimit = 1})},
        {Levels(27, 34), Quotient({.optionUpperLimit = 10, .optionLowerLimit = 1, .problemType = MissingOperand,
                                   .missingOperandPosition = SpecificOperandPosition::Second})},
        {Levels(35, 42), Quotient({.optionUpperLimit = 10, .optionLowerLimit = 1, .problemType = MissingOperand,
                                   .missingOperandPosition = SpecificOperandPosition::First})},
        {Levels(43, 51), WhichQuotient({.optionUpperLimit = 10, .problemType = Reverse})},
        {Levels(52, 55), WhichQuotient({.optionUpperLimit = 10, .problemType = SameResult})},
        {Levels(56, 57) | Levels(59), Review({1, 27, 35, 43, 52})},
        {Levels(58) | Levels(60), Review({1, 27, 35})},
    };
}
// clang-format on

} // namespace Ondrel::KeltorMath::Problems
