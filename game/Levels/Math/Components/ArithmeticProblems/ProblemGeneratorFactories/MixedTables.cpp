/*
 * Gives the level tables of four sections that mix operations. Each row ties a set of levels to a
 * recipe, and in each table the rows cover levels 1 to 60 without a gap or an overlap. A review
 * names other rows by one of their levels, here the first, and the number is resolved in the same
 * table when the generator is built. So when the bounds of a row move, the numbers in the reviews
 * below it must be checked too: a stale one still finds a row, but maybe another one.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/ProblemGeneratorConfigs.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Recipes.h"

namespace Ondrel::KeltorMath::Problems {

using namespace Recipes;

// clang-format off
LevelTable MixedTo20ProblemGeneratorConfig::Table() const {
    using enum ArithmeticOperation;
    using enum ArithmeticProblemType;
    // Level 56 shows the path through a review: its row holds 55, 56, 57 and 59, and its recipe
    // looks up 1, 15, 29, 44, 38 and 49, which gives six new generators, one for each row that is
    // not a review. Levels 58 and 60 leave out 38 and 49, the two WhichExpression rows. The two
    // reviews take turns from 57 on, which is why their levels are joined from separate pieces.
    return {
        {Levels(1, 14),  AnyOperation({.lowPriorityOptionUpperLimit = 20, .lowPriorityProblemUpperLimit = 20,
                                       .highPriorityOptionUpperLimit = 10,
                                       .allowedOperations = {Addition, Subtraction}})},
        {Levels(15, 28), AnyOperation({.lowPriorityOptionUpperLimit = 20, .lowPriorityProblemUpperLimit = 20,
                                       .highPriorityOptionUpperLimit = 10, .problemType = MissingOperand,
                                       .allowedOperations = {Addition, Subtraction}})},
        {Levels(29, 37), Chain({.problemUpperLimit = 20, .optionUpperLimit = 10, .lowPriorityProblemUpperLimit = 20,
                                .lowPriorityOptionUpperLimit = 20, .baseOperation = Addition, .numberOfActions = 2})},
        {Levels(38, 43), WhichExpression({.optionUpperLimit = 20, .problemUpperLimit = 20, .problemType = Reverse,
                                          .allowedOperations = {Addition, Subtraction}})},
        {Levels(44, 48), Balance({.optionUpperLimit = 20, .problemUpperLimit = 20, .numberOfMissingOperands = 2})},
        {Levels(49, 54), WhichExpression({.optionUpperLimit = 20, .problemUpperLimit = 20, .problemType = SameResult,
                                          .allowedOperations = {Addition, Subtraction}})},
        {Levels(55, 57) | Levels(59), Review({1, 15, 29, 44, 38, 49})},
        {Levels(58) | Levels(60), Review({1, 15, 29, 44})},
    };
}

// The order differs from the table above: Balance comes before the first WhichExpression row, and
// it has two rows, with one missing operand at 35 to 43 and with two at 49 to 52. Level numbers
// therefore can't be carried over from one table to another.
LevelTable MixedTo100_1ProblemGeneratorConfig::Table() const {
    using enum ArithmeticOperation;
    using enum ArithmeticProblemType;
    // Settings must be named in the order in which their struct declares them, and those left out
    // keep their defaults. That is why the first row names no problemType while the second puts it
    // between the limits and the operations. The review for 56, 57 and 59 has all seven rows above
    // it; the one for 58 and 60 drops 44 and 53, the WhichExpression rows.
    return {
        {Levels(1, 15),  AnyOperation({.lowPriorityOptionUpperLimit = 100, .lowPriorityProblemUpperLimit = 100,
                                       .highPriorityOptionUpperLimit = 20,
                                       .allowedOperations = {Addition, Subtraction}})},
        {Levels(16, 25), AnyOperation({.lowPriorityOptionUpperLimit = 100, .lowPriorityProblemUpperLimit = 100,
                                       .highPriorityOptionUpperLimit = 20, .problemType = MissingOperand,
                                       .allowedOperations = {Addition, Subtraction}})},
        {Levels(26, 34), Chain({.problemUpperLimit = 100, .optionUpperLimit = 20, .lowPriorityProblemUpperLimit = 100,
                                .lowPriorityOptionUpperLimit = 100, .baseOperation = Addition, .numberOfActions = 2})},
        {Levels(35, 43), Balance({.optionUpperLimit = 100, .problemUpperLimit = 100, .numberOfMissingOperands = 1})},
        {Levels(44, 48), WhichExpression({.optionUpperLimit = 100, .problemUpperLimit = 100, .problemType = Reverse,
                                          .allowedOperations = {Addition, Subtraction}})},
        {Levels(49, 52), Balance({.optionUpperLimit = 100, .problemUpperLimit = 100, .numberOfMissingOperands = 2})},
        {Levels(53, 55), WhichExpression({.optionUpperLimit = 100, .problemUpperLimit = 100, .problemType = SameResult,
                                          .allowedOperations = {Addition, Subtraction}})},
        {Levels(56, 57) | Levels(59), Review({1, 16, 26, 35, 49, 44, 53})},
        {Levels(58) | Levels(60), Review({1, 16, 26, 35, 49})},
    };
}

// Here the AnyOperation rows allow all four basic operations, and multiplication and division also
// enter the chains.
LevelTable MixedTo100_2ProblemGeneratorConfig::Table() const {
    using enum ArithmeticOperation;
    using enum ArithmeticProblemType;
    // The Chain rows build on each other with the same limits. Levels 31 to 35 have Addition as
    // the base; 36, 39 and 42 change it to Mixed and differ only in the required operation:
    // Multiplication, Division, then none. Level 53 repeats the row of 42 with three actions
    // instead of two. A change to a shared limit has to be made in all five rows. The last review
    // drops only level 1, the WhichSymbol row.
    return {
        {Levels(1, 5),   WhichSymbol({.optionUpperLimit = 10, .resultUpperLimit = 100})},
        {Levels(6, 20),  AnyOperation({.lowPriorityOptionUpperLimit = 100, .lowPriorityProblemUpperLimit = 100,
                                       .highPriorityOptionUpperLimit = 10,
                                       .allowedOperations = {Addition, Subtraction, Multiplication, Division}})},
        {Levels(21, 30), AnyOperation({.lowPriorityOptionUpperLimit = 100, .lowPriorityProblemUpperLimit = 100,
                                       .highPriorityOptionUpperLimit = 10, .problemType = MissingOperand,
                                       .allowedOperations = {Addition, Subtraction, Multiplication, Division}})},
        {Levels(31, 35), Chain({.problemUpperLimit = 100, .optionUpperLimit = 10, .lowPriorityProblemUpperLimit = 100,
                                .lowPriorityOptionUpperLimit = 100, .baseOperation = Addition, .numberOfActions = 2})},
        {Levels(36, 38), Chain({.problemUpperLimit = 100, .optionUpperLimit = 10, .lowPriorityProblemUpperLimit = 100,
                                .lowPriorityOptionUpperLimit = 100, .baseOperation = Mixed, .numberOfActions = 2,
                                .requiredOperation = Multiplication})},
        {Levels(39, 41), Chain({.problemUpperLimit = 100, .optionUpperLimit = 10, .lowPriorityProblemUpperLimit = 100,
                                .lowPriorityOptionUpperLimit = 100, .baseOperation = Mixed, .numberOfActions = 2,
                                .requiredOperation = Division})},
        {Levels(42, 48), Chain({.problemUpperLimit = 100, .optionUpperLimit = 10, .lowPriorityProblemUpperLimit = 100,
                                .lowPriorityOptionUpperLimit = 100, .baseOperation = Mixed, .numberOfActions = 2})},
        {Levels(49, 52), Balance({.optionUpperLimit = 100, .problemUpperLimit = 100, .numberOfMissingOperands = 2})},
        {Levels(53, 55), Chain({.problemUpperLimit = 100, .optionUpperLimit = 10, .lowPriorityProblemUpperLimit = 100,
                                .lowPriorityOptionUpperLimit = 100, .baseOperation = Mixed, .numberOfActions = 3})},
        {Levels(56, 57) | Levels(59), Review({1, 6, 21, 31, 36, 39, 42, 49, 53})},
        {Levels(58) | Levels(60), Review({6, 21, 31, 36, 39, 42, 49, 53})},
    };
}

LevelTable MixedTo1000ProblemGeneratorConfig::Table() const {
    using enum ArithmeticOperation;
    // Product and quotient are recipes of their own because no row holds either of them alone: the
    // rows of 11 and 16 mix them with the large kind, so a level number would bring that in as
    // well. The rows keep copies, so these locals may end with the method.
    const Recipe product = Product({.optionUpperLimit = 20, .optionLowerLimit = 1});
    const Recipe quotient = Quotient({.optionUpperLimit = 20, .optionLowerLimit = 1});
    // One value serves LargeProduct and LargeQuotient, which keeps the limits of both equal.
    const DifferentLimits large{.firstOperandUpperLimit = 100, .secondOperandUpperLimit = 10};
    // Reviews can nest. Level 56 names 21, itself a review of 1, 6, product and quotient, so these
    // four are built twice: once directly and once inside the member for 21. The rows of 11 and 16
    // are not named, so the large products and quotients stay out of the closing reviews. Levels
    // 58 and 60 also drop 26 and 30, the Addition chain and the one-sided Balance.
    return {
        {Levels(1, 5),   Sum({.optionUpperLimit = 1000, .resultUpperLimit = 1000})},
        {Levels(6, 10),  Difference({.optionUpperLimit = 1000, .resultUpperLimit = 1000})},
        {Levels(11, 15), Review({product, LargeProduct(large)})},
        {Levels(16, 20), Review({quotient, LargeQuotient(large)})},
        {Levels(21, 25), Review({1, 6, product, quotient})},
        {Levels(26, 29), Chain({.problemUpperLimit = 1000, .optionUpperLimit = 20, .lowPriorityProblemUpperLimit = 1000,
                                .lowPriorityOptionUpperLimit = 1000, .baseOperation = Addition, .numberOfActions = 2})},
        {Levels(30, 33), Balance({.optionUpperLimit = 1000, .problemUpperLimit = 1000, .numberOfMissingOperands = 1,
                                  .isOneSide = true})},
        {Levels(34, 38), Chain({.problemUpperLimit = 20, .optionUpperLimit = 1000, .lowPriorityProblemUpperLimit = 1000,
                                .lowPriorityOptionUpperLimit = 1000, .baseOperation = Multiplication,
                                .numberOfActions = 2, .excludeOne = true})},
        {Levels(39, 43), Balance({.optionUpperLimit = 1000, .problemUpperLimit = 1000, .numberOfMissingOperands = 2})},
        {Levels(44, 47), Chain({.problemUpperLimit = 1000, .optionUpperLimit = 20, .lowPriorityProblemUpperLimit = 1000,
                                .lowPriorityOptionUpperLimit = 1000, .baseOperation = Mixed, .numberOfActions = 2,
                                .requiredOperation = Multiplication})},
        {Levels(48, 51), Chain({.problemUpperLimit = 1000, .optionUpperLimit = 20, .lowPriorityProblemUpperLimit = 1000,
                                .lowPriorityOptionUpperLimit = 1000, .baseOperation = Mixed, .numberOfActions = 2,
                                .requiredOperation = Division})},
        {Levels(52, 55), Chain({.problemUpperLimit = 1000, .optionUpperLimit = 20, .lowPriorityProblemUpperLimit = 1000,
                                .lowPriorityOptionUpperLimit = 1000, .baseOperation = Mixed, .numberOfActions = 2})},
        {Levels(56, 57) | Levels(59), Review({1, 6, product, quotient, 21, 26, 30, 34, 39, 44, 48, 52})},
        {Levels(58) | Levels(60), Review({1, 6, product, quotient, 21, 34, 39, 44, 48, 52})},
    };
}
// clang-format on

} // namespace Ondrel::KeltorMath::Problems
