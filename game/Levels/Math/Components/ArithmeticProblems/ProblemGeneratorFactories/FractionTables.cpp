/*
 * Maps the levels of the fractions section to recipes for calculating with fractions, separating
 * whole parts, expanding and reducing. Every row takes four levels, and the last one reviews all
 * fourteen others, so a new row or a shifted start also has to be entered in that list. Options
 * that a row does not name keep the defaults of its settings type.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/ProblemGeneratorConfigs.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Recipes.h"

namespace Ondrel::KeltorMath::Problems {

using namespace Recipes;

// clang-format off
LevelTable FractionProblemGeneratorConfig::Table() const {
    using enum ArithmeticOperation;
    // The Fractions rows set the lowest denominator to 2 or more, which keeps out fractions such
    // as 3/1 that are really whole numbers. Levels 9 to 16 raise it to 11, so multiplying and
    // dividing by an integer uses denominators of at least two digits. Where denominators differ,
    // from level 41 to 48, they stay within 10 but optionUpperLimit rises to 100, because a common
    // denominator grows quickly: 1/9 + 1/10 = 19/90. Those rows also forbid improper fractions,
    // while levels 49 to 52 let the numerator exceed the denominator. Only levels 53 to 56 use
    // three operands.
    return {
        {Levels(1, 4),   Fractions({.optionUpperLimit = 10, .denominatorUpperlimit = 10, .denominatorLowerLimit = 2,
                                    .arithmeticOperations = {Addition}})},
        {Levels(5, 8),   Fractions({.optionUpperLimit = 10, .denominatorUpperlimit = 10, .denominatorLowerLimit = 2,
                                    .arithmeticOperations = {Subtraction}})},
        {Levels(9, 12),  Fractions({.optionUpperLimit = 10, .denominatorUpperlimit = 100, .denominatorLowerLimit = 11,
                                    .arithmeticOperations = {Multiplication},
                                    .fractionOperation = FractionOperation::DefaultWithInteger})},
        {Levels(13, 16), Fractions({.optionUpperLimit = 10, .denominatorUpperlimit = 100, .denominatorLowerLimit = 11,
                                    .arithmeticOperations = {Division},
                                    .fractionOperation = FractionOperation::DefaultWithInteger})},
        {Levels(17, 20), Wholes({.upperLimit = 100, .denominatorUpperLimit = 10,
                                 .fractionOperation = FractionOperation::RemoveWholePart})},
        {Levels(21, 24), Wholes({.upperLimit = 100, .denominatorUpperLimit = 10,
                                 .fractionOperation = FractionOperation::GetWholePart})},
        {Levels(25, 28), Expanding({.optionUpperLimit = 10, .fractionPart = FractionPart::Numerator})},
        {Levels(29, 32), Expanding({.optionUpperLimit = 10, .fractionPart = FractionPart::Denominator})},
        {Levels(33, 36), Reducing({.upperLimit = 100, .isTableRestricted = true})},
        {Levels(37, 40), Fractions({.optionUpperLimit = 10, .denominatorUpperlimit = 10, .denominatorLowerLimit = 2,
                                    .arithmeticOperations = {Addition, Subtraction},
                                    .fractionOperation = FractionOperation::DefaultWithWholes})},
        {Levels(41, 44), Fractions({.optionUpperLimit = 100, .denominatorUpperlimit = 10, .denominatorLowerLimit = 2,
                                    .arithmeticOperations = {Addition},
                                    .fractionOperation = FractionOperation::DifferentDenominators,
                                    .forbidImproperFractions = true})},
        {Levels(45, 48), Fractions({.optionUpperLimit = 100, .denominatorUpperlimit = 10, .denominatorLowerLimit = 2,
                                    .arithmeticOperations = {Subtraction},
                                    .fractionOperation = FractionOperation::DifferentDenominators,
                                    .forbidImproperFractions = true})},
        {Levels(49, 52), Reducing({.upperLimit = 100, .canNominatorExceedDenominator = true})},
        {Levels(53, 56), Fractions({.optionUpperLimit = 100, .denominatorUpperlimit = 100, .denominatorLowerLimit = 2,
                                    .arithmeticOperations = {Addition, Subtraction}, .numberOfOperands = 3})},
        {Levels(57, 60), Review({1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53})},
    };
}
// clang-format on

} // namespace Ondrel::KeltorMath::Problems
