/*
 * Pins the small value types beneath the generators: integer operations, fractions, text forms,
 * the bounded queue and the choice of wrong options. The tests are mostly tables of inputs with
 * exact results, including the limits of int and the signs of fractions. Several results are
 * conventions of this model and not plain mathematics, so changing one changes which problems and
 * options the generators may offer.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Model/FixedSizeQueue.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/Fraction.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/LatexSymbols.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ProblemErrors.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ReverseArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ChoiceOptionsGenerators.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Random/ScriptedDraws.h"

#include <climits>

namespace Ondrel::KeltorMath::Problems {
namespace {

TEST(ProblemModel, ArithmeticHasNoUndefinedCorners) {
    using enum ArithmeticOperation;
    // Division truncates, so -7 by 2 is -3. Dividing by zero, INT_MIN by -1 and adding past
    // INT_MAX are undefined for int in C++, so Apply needs fixed results: 0 for the first and
    // INT_MIN for the other two. A power too large stops at INT_MAX, and 2 to the -1 is cut to 0.
    for (const auto& [operation, a, b, result] : {std::tuple{Division, -7, 2, -3},
                                                  {Division, 5, 0, 0},
                                                  {Division, INT_MIN, -1, INT_MIN},
                                                  {Addition, INT_MAX, 1, INT_MIN},
                                                  {Exponentiation, 2, -1, 0},
                                                  {Exponentiation, 0, 0, 1},
                                                  {Exponentiation, 10, 10, INT_MAX},
                                                  {Exponentiation, 0, -1, INT_MIN}})
        EXPECT_EQ(Apply(operation, a, b), result) << a << StringSymbol(operation) << b;
    EXPECT_THROW(Apply(Mixed, 1, 2), InvalidOperationArgumentError);
    EXPECT_RAISES(IsLowPriorityOperation(Exponentiation), ArithmeticOperationNotSupportedException,
                  "ArithmeticOperation: Exponentiation is not supported");
    EXPECT_THROW(ArithmeticOperand(5, true, true), Engine::ArgumentError);
}

TEST(ProblemModel, CrossingTenIsJudgedPlaceByPlace) {
    using enum ArithmeticOperation;
    // Reaching ten exactly counts, as in 7 + 3. In 95 + 10 the ones do not carry but the tens do.
    // 40 - 5 must borrow, while 45 - 5 stops at 0 ones and does not. Multiplication does not
    // count, even where 3 × 8 passes ten.
    for (const auto& [a, operation, b, crosses] : {std::tuple{7, Addition, 3, true},
                                                   {95, Addition, 10, true},
                                                   {45, Addition, 32, false},
                                                   {40, Subtraction, 5, true},
                                                   {45, Subtraction, 5, false},
                                                   {3, Multiplication, 8, false}})
        EXPECT_EQ((ArithmeticProblem{a, b, operation}.IsCrossingTen()), crosses) << a << StringSymbol(operation) << b;
}

TEST(ProblemModel, ValuesHaveTheirTextForms) {
    const ReverseArithmeticProblemOption option{3, 4, ArithmeticOperation::Addition};
    EXPECT_EQ(option.ToString(), "3+4");
    EXPECT_EQ(ReverseArithmeticProblem(7, {option}).ToString(), "? + ? = 7");
    EXPECT_EQ((PowerRange{2, 4}.ToString()), "PowerRange { Start = 2, End = 4 }");
    EXPECT_EQ(LatexSymbols::Formula(0), R"(\(\rubik0\))");
    // The pattern takes in the whole left side when both operands are blanks; a single blank, as
    // in the next line, is no match.
    EXPECT_EQ(LatexSymbols::ReverseProblemRegex().Replace(R"(?\:×\:?\:=\:6)", "x"), R"(x\:=\:6)");
    EXPECT_FALSE(LatexSymbols::ReverseProblemRegex().IsMatch(R"(3\:+\:?\:=\:7)"));
}

TEST(ProblemModel, AFullQueueDropsItsHead) {
    // With room for two, the third number pushes out the oldest, and the rest keep their order of
    // entry.
    FixedSizeQueue<int> queue(2);
    EXPECT_THAT((std::array{queue.Enqueue(1), queue.Enqueue(2), queue.Enqueue(3)}), testing::ElementsAre(0, 0, 1));
    EXPECT_THAT(std::vector(queue.begin(), queue.end()), testing::ElementsAre(2, 3));
}

TEST(ProblemModel, FractionsStayAsTheyAreWritten) {
    // A third argument of true writes whole parts: -7/3 becomes -2\frac{1}{3} and 6/3 becomes 2.
    // Sums are not reduced, so two halves give 2/2. Differing denominators go to their least
    // common one: 1/4 - 1/6 is 3/12 - 2/12, or 1/12.
    for (const auto& [fraction, text] : {std::pair{Fraction(3, -4), R"(-\frac{3}{4})"},
                                         {Fraction(-7, 3, true), R"(-2\frac{1}{3})"},
                                         {Fraction(6, 3, true), "2"},
                                         {Fraction(1, 2) + Fraction(1, 2), R"(\frac{2}{2})"},
                                         {Fraction(1, 4) - Fraction(1, 6), R"(\frac{1}{12})"},
                                         {Fraction(3, 2) / Fraction(-3, 4, true), "-2"},
                                         {Reduce({6, 8}), R"(\frac{3}{4})"},
                                         {Add({1, 3, true}, 2), R"(2\frac{1}{3})"},
                                         {Subtract({7, 3}, 2), R"(\frac{1}{3})"},
                                         {Multiply({2, 6}, 3), R"(\frac{6}{6})"},
                                         {Divide({2, 5}, 3), R"(\frac{2}{15})"}})
        EXPECT_EQ(fraction.ToString(), text);
    // Equality looks at the written form, not the value. Code that needs equal values must compare
    // them in another way.
    EXPECT_NE(Fraction(1, 2), Fraction(2, 4));
    EXPECT_RAISES(Fraction(0, 0), Engine::ArgumentError, "The denominator can't be 0!");
    // Zero cannot be held as a fraction, so 3/3 - 1 raises an error.
    EXPECT_RAISES(Subtract({3, 3}, 1), Engine::ArgumentError, "The absoluteNumerator can't be 0!");
}

TEST(ProblemModel, AProductWithZeroOffersOneAndTheOtherFactor) {
    const ArithmeticProblem product{0, 7, ArithmeticOperation::Multiplication, 10};
    // The right answer is 0, and 24 fills the last place. The three ranges at the end of the log
    // fit a shuffle of four options, so the match ignores their order.
    const Testing::ScriptedDraws draws({7, 24});
    EXPECT_THAT(product.GetOptionsGeneratorFor().Generate(product), testing::UnorderedElementsAre(0, 1, 7, 24));
    EXPECT_EQ(draws.Asked(), "2..24 2..24 0..3 1..3 2..3");
}

} // namespace
} // namespace Ondrel::KeltorMath::Problems
