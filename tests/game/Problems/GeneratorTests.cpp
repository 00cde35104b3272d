/*
 * Tests the problem generators directly through recipes, with settings chosen here and not taken
 * from a curriculum level. A recipe is called to build a generator, which then makes problems one
 * by one. Broad groups of settings are seeded and judged in bulk by ExpectSound, while repeats,
 * refused settings and a few exact draw orders have tests of their own. Speller stands in for a
 * real generator where the letter tried next must be known.
 */
#include "engine/Base/Random.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ProblemErrors.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ArithmeticOperationMode.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/ProblemGeneratorPowerOperations.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Recipes.h"
#include "tests/game/Problems/ProblemChecks.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Problems/MathText.h"
#include "tests/support/Random/ScriptedDraws.h"

namespace Ondrel::KeltorMath::Problems {
namespace {

using namespace Recipes;
using enum ArithmeticOperation;
using enum ArithmeticProblemType;
using enum CrossingTenOption;

// The generator lives just for this call, so no memory of earlier problems carries over between
// uses.
ComplexArithmeticProblem FirstProblemOf(const Recipe& recipe) {
    return recipe({})->GenerateNewProblem();
}

// The seed is set once for the whole list, so the recipes share one stream of draws, and inserting
// a recipe changes the draws of those after it. A failure names the recipe by its position counted
// from 0.
void ExpectSound(std::initializer_list<Recipe> recipes, int count = 300) {
    Engine::Random::Seed(1);
    for (const Recipe& recipe : recipes)
        EXPECT_TRUE(MakesSoundProblems(*recipe({}), count)) << "recipe " << &recipe - recipes.begin();
}

/// Makes a problem of each letter in turn, and of the last one from then on.
class Speller final : public ProblemGenerator {
public:
    explicit Speller(std::string letters)
        : ProblemGenerator(Default, std::array{Default}), letters(std::move(letters)) {}

    // Counts the tries asked of GenerateProblem, including problems that GenerateNewProblem then
    // turns down.
    std::size_t calls = 0;

private:
    ComplexArithmeticProblem GenerateProblem() override {
        // With "ABC" the calls give A, B, C and then C again and again, because the index stops at
        // the last letter.
        return {letters.substr(std::min(calls++, letters.size() - 1), 1), "", {}};
    }

    std::string letters;
};

TEST(ProblemRepeats, ASeenProblemStaysAfterFourTriesButNeverComesThrice) {
    // Each string feeds one round. The first A is new. In the second round A has been seen once,
    // is tried four times and then accepted, 5 calls so far. In the third A has already come
    // twice, so five of them are turned down until B arrives at call 11. In the last, A is used
    // up, B has been seen and C is new, at call 14.
    Speller speller("A"
                    "AAAA"
                    "AAAAAB"
                    "ABC");
    for (const auto& [letter, calls] : {std::pair{"A", 1}, {"A", 5}, {"B", 11}, {"C", 14}}) {
        EXPECT_EQ(speller.GenerateNewProblem().ProblemText(), letter);
        EXPECT_EQ(speller.calls, calls);
    }
}

TEST(ProblemRepeats, SettingsThatAdmitNothingNameTheirGenerator) {
    using Engine::InvalidOperationError;
    // A may come twice, as a new problem and as a repeat, so the third request is the one that
    // runs out of tries.
    Speller stuck("A");
    stuck.GenerateNewProblem();
    stuck.GenerateNewProblem();
    EXPECT_RAISES(stuck.GenerateNewProblem(), InvalidOperationError,
                  "Speller: No acceptable draw came in 100000 tries");

    // Addends of at most 4 sum to at most 8 and cannot cross ten. The error names the addition
    // generator even though Review wraps it.
    const Recipe neverCrosses = Sum({.optionUpperLimit = 4, .resultUpperLimit = 8, .crossingTenOption = MustCrossTen});
    EXPECT_RAISES(FirstProblemOf(Review({neverCrosses})), InvalidOperationError, "ProblemGeneratorAddition: ");
    EXPECT_RAISES(FirstProblemOf(Difference({3, 3})), InvalidOperationError, "ProblemGeneratorSubtraction: ");
    EXPECT_RAISES(ArithmeticOperationMode(Addition, 0).GenerateNewProblem(), InvalidOperationError, "Mode +(0)");
}

TEST(ProblemSettings, BadOnesAreRefused) {
    using namespace Engine;
    // The checks down to Quotient fail while the generator is being built, before a problem is
    // asked for.
    EXPECT_RAISES(ToNextTen({MissingOperand})({}), ArgumentOutOfRangeError, "MissingOperand");
    EXPECT_THROW(TensSum({.numberOfTenfoldOperands = 3})({}), ArgumentOutOfRangeError);
    EXPECT_THROW(TensDifference({.numberOfTenfoldOperands = 0})({}), ArgumentOutOfRangeError);
    EXPECT_THROW(Chain({.numberOfActions = 4})({}), ArgumentOutOfRangeError);
    EXPECT_RAISES(Difference({.numberOfOperands = 4})({}), ArgumentError, "Number of operands should be 2 or 3!");
    EXPECT_RAISES(Quotient({.numberOfOperands = 4})({}), ArgumentError, "The max numberOfOperands is 3!");

    // From here on the settings pass the building step and are refused when the first problem is
    // made, hence FirstProblemOf.
    EXPECT_THROW(FirstProblemOf(Chain({.baseOperation = Exponentiation, .numberOfActions = 2})),
                 ArithmeticOperationNotSupportedException);
    EXPECT_RAISES(FirstProblemOf(Balance({20, 20, 3})), NotSupportedError,
                  "numberOfMissingOperands = 3 is not supported");
    EXPECT_RAISES(FirstProblemOf(Powers({.exponentiationProblemType = ExponentiationProblemType::SameBase})),
                  NotSupportedError, "ExponentiationProblemType SameBase is not supported!");
    EXPECT_RAISES(FirstProblemOf(Wholes({.fractionOperation = FractionOperation::Reduction})), NotSupportedError,
                  "FractionOperation Reduction is not supported");
    EXPECT_RAISES(FirstProblemOf(Roots({Default, 5, 5, 3, false, {{{1, 4}, {2, 3}}}})), InvalidOperationError,
                  "base 5");
}

TEST(ProblemsOfNoLevel, IntegerFormsAreSound) {
    // Use names a generator class directly. If the second entry failed, the message would say
    // "recipe 1".
    ExpectSound({
        Sum({100, 100, 3, MissingOperand, MustCrossTen}),
        Use<ProblemGeneratorDifferentLimitsAddition>({Default, 100, 10}),
        Difference({100, 100, Default, MayCrossTen, 3}),
        Difference({100, 100, MissingOperand, NotCrossingTen, 3}),
        Use<ProblemGeneratorDifferentLimitsSubtraction>({Default, 100, 10}),
        Product({10, 0}),
        Product({10, 1, 3}),
        Product({10, 2, 3, MissingOperand, false}),
        LargeProduct({100, 10, MissingOperand}),
        Quotient({10, 2, 3}),
        Quotient({10, 2, 3, MissingOperand}),
        LargeQuotient({100, 10, MissingOperand}),
        Chain({100, 10, 200, 10, Default, Mixed, 2}),
    });
}

TEST(ProblemsOfNoLevel, ExpressionFormsAreSound) {
    ExpectSound({
        WhichSum({100, 100, SameResult, false, true}),
        WhichProduct({10, 2, SameResult}),
        WhichProduct({10, 1, SameResult, true, {12, 16, 24}}),
        Use<ProblemGeneratorDifferentLimitsReverseDivision>({100, 10, Reverse}),
        Use<ProblemGeneratorDifferentLimitsReverseDivision>({100, 10, SameResult}),
        WhichExpression({20, 20, SameResult, {Subtraction}}),
    });
}

// One generator serves both calls and remembers what it has made. The first 150 problems pass, but
// 1000 more exhaust its supply and end in an error about an empty source.
TEST(ProblemsOfNoLevel, LargeReverseProductsAreSoundUntilTheyRunOut) {
    Engine::Random::Seed(1);
    ProblemGeneratorDifferentLimitsReverseMultiplication generator({100, 10, SameResult});
    EXPECT_TRUE(MakesSoundProblems(generator, 150));
    EXPECT_RAISES(MakesSoundProblems(generator, 1000), Engine::ArgumentOutOfRangeError, "empty source");
}

// Form and Kind are spelled out because a plain Default already comes from the enums opened at the
// top.
TEST(ProblemsOfNoLevel, PowerAndFractionFormsAreSound) {
    using Form = ExponentiationProblemType;
    using Kind = FractionOperation;
    const PowerTable table{{{2, 3}, {1, 2}}, {{4, 5}, {1, 1}}};
    ExpectSound({
        Powers({Default, 2, 5, 1, 3, Form::TransformIntoExponentiation, false, table}),
        Powers({Default, 2, 5, 2, 4, Form::DefaultRoot}),
        Roots({Default, 1, 10, 3}),
        Roots({MissingOperand, 1, 10, 3, true}),
        MixedPowers({Default, 7, 2, 2, 100, Form::DoublePower, {Addition, Subtraction, Multiplication, Division}}),
        MixedPowers({Default, 5, 2, 3, 200, Form::DefaultRoot, {Addition, Subtraction, Mixed}}),
        Fractions({10, 10, 2, Default, {Multiplication, Division}, Kind::Default, 2, true}),
        Fractions({100, 10, 2, Default, {Addition, Subtraction}, Kind::DifferentDenominators, 3}),
        Fractions({100, 10, 2, Default, {Addition, Subtraction}, Kind::DifferentDenominatorsWithWholes}),
        Wholes({200, 20, true, Default, Kind::GetWholePart}),
    });
}

// A wrong option here can be a power far too large to compute, so only the marked one is judged.
TEST(ProblemsOfNoLevel, ThePowerRulesHold) {
    using enum ExponentiationProblemType;
    Engine::Random::Seed(1);
    // Six forms with two operations make 12 generators, each asked for 100 problems.
    for (const auto form : {SameBase, SamePower, PowerOfPower, SameRoot, PowerOfSameBase, SamePowerWithNumber})
        for (const auto operation : {Multiplication, Division}) {
            ProblemGeneratorPowerOperations generator({{}, 6, 2, 5, 3, form, false, operation});
            for (int done = 0; done < 100; ++done) {
                const ComplexArithmeticProblem problem = generator.GenerateNewProblem();
                const auto marked = std::ranges::find_if(problem.Options(), &ProblemOption::isCorrect);
                // Must stay an ASSERT placed before the next line: it proves that find_if found an
                // option, so marked can be dereferenced.
                ASSERT_EQ(std::ranges::count_if(problem.Options(), &ProblemOption::isCorrect), 1);
                ASSERT_TRUE(Testing::IsTrueAnswer(problem.ProblemText(), marked->text)) << Brief(problem);
            }
        }
}

TEST(ProblemsOfNoLevel, ThreeOperandsOfADifferenceKeepTheirPlainBlanks) {
    // 12 is the total to subtract and 47 the number it is taken from, so the answer is 35. The 12
    // is split into two parts after the options are drawn: the scripted 12 would leave nothing for
    // the other part, so 5 is taken and 7 remains. Just the second minus has plain spaces around
    // it.
    const Testing::ScriptedDraws draws({12, 47, 0, 0, 1, 0, 1, 2, 12, 5});
    EXPECT_EQ(Brief(FirstProblemOf(Difference({100, 100, Default, MayCrossTen, 3}))), "47_-_7 - 5_=_? 35");
    EXPECT_EQ(draws.Asked(), "3..99 13..100 0..7 0..1 1..5 0..3 1..3 2..3 1..100 1..100");
}

TEST(ProblemsOfNoLevel, AModeDrawsTheSecondAddendFromTheFirstOn) {
    // The second range runs from the first addend to what is left of 20: after 10 it is 10..10,
    // after 4 it is 4..16. The chance 0.4 sends 10 + 10 back for a new draw, and the final 1 swaps
    // 4 + 9 into 9 + 4.
    const Testing::ScriptedDraws draws({10, 10, 4, 9, 1}, {0.4f});
    EXPECT_EQ(ArithmeticOperationMode(Addition, 20).GenerateNewProblem(), (ArithmeticProblem{9, 4, Addition, 20}));
    EXPECT_EQ(draws.Asked(), "1..10 10..10 f 1..10 4..16 0..1");
    EXPECT_RAISES(ArithmeticOperationMode(Exponentiation, 5).GenerateNewProblem(), Engine::NotSupportedError,
                  "Unsupported option for operation mode: ^(5).");
}

} // namespace
} // namespace Ondrel::KeltorMath::Problems
