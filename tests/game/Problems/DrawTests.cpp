/*
 * Replaces the random source with a script and compares what the generators make of it. A case
 * names a section and level, and ExpectWorkedProblems lets that level's generator produce one
 * problem while the scripted draws record the ranges asked for. The log, the problem with its
 * answer, and in some cases the options must then match the texts. Adding, dropping or reordering
 * a draw in a generator therefore breaks cases here even if its problems stay correct.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"
#include "tests/game/Problems/ProblemChecks.h"
#include "tests/support/Random/ScriptedDraws.h"

// Problems worked out by hand from given draws. They pin the ranges, the order of the draws and the exact texts.
namespace Ondrel::KeltorMath::Problems {
namespace {

// The script may be shorter than the number of draws made: Subtraction20 level 1 lists two
// integers, yet three ranges are logged. Whatever comes after the script is not pinned, which is
// why some cases leave out the options.
struct WorkedProblem {
    const char* section;
    int level;
    // Integers and chances are two separate queues. The log merges them in the order asked, an
    // integer as its range, such as 1..20, and a chance as f.
    std::deque<int> integers;
    std::deque<float> chances;
    /// The draws begin like this.
    const char* asked;
    // The text of the problem, then a space and its answer. In the options a star marks the right
    // one.
    const char* problem;
    /// Given where the draws above decide them.
    const char* options = nullptr;
};

void ExpectWorkedProblems(std::initializer_list<WorkedProblem> cases) {
    for (const WorkedProblem& worked : cases) {
        const LevelId level({worked.section}, worked.level);
        SCOPED_TRACE(level.ToString());
        // The script is not handed to the generator but works by being in scope, so it must be
        // created before the generator and outlive the call that makes the problem.
        const Testing::ScriptedDraws draws(worked.integers, worked.chances);
        const ComplexArithmeticProblem problem = Curriculum::CreateProblemGeneratorFor(level)->GenerateNewProblem();

        // A prefix match, since the generator may draw on after the part that a case pins.
        EXPECT_THAT(draws.Asked(), testing::StartsWith(worked.asked));
        EXPECT_EQ(Brief(problem), worked.problem);
        if (worked.options)
            EXPECT_EQ(BriefOptions(problem), worked.options);
    }
}

// clang-format off
TEST(ProblemDraws, Sums) {
    // In the first case 15 and 9 would sum to 24, so a new pair is drawn, 5 and 12. The next draw,
    // 1 out of 0..1, swaps them to 12 + 5. Among the wrong options, 15 is 17 less the drawn 2, and
    // 71 is 17 with its digits swapped.
    ExpectWorkedProblems({
        {"Addition20", 7, {15, 9, 5, 12, 1, 0, 0, 0, 1, 2, 0, 1, 2}, {},
         "1..20 1..20 1..20 1..20 0..1 0..1 0..7 0..6 0..1 1..5 0..3 1..3 2..3", "12_+_5__=_? 17", "*17 7 15 71"},
        {"Addition20", 6, {13, 0, 0, 7, 1, 2, 3, 3, 1, 2}, {},
         "11..19 0..1 0..0 1..8 1..8 1..8 1..8 0..3", "13_+_?_=_20 7", "3 1 2 *7"},
        {"Addition20", 39, {19, 2, 8, 5, 7, 8, 5, 3, 0, 1}, {},
         "1..20 1..20 1..20 1..20 1..20 1..20 1..20 1..20 0..2 1..2 0..7", "8_+_5_+_3__=_? 16"},
        {"Addition100.Learning", 7, {3, 4, 1, 2, 9, 0, 1, 2, 1}, {},
         "1..9 1..7 1..9 1..9 1..9 0..3 1..3 2..3 0..1", "40_+_30__=_? 70", "*70 10 20 90"},
        {"Addition100.Learning", 19, {20, 47, 6, 3, 0}, {}, "10..90 10..90 1..9 1..9 0..1 0..7", "47_+_30__=_? 77"},
        {"Addition100.Learning", 33, {9, 5, 1, 1, 2, 33, 0, 1, 2, 0}, {},
         "1..9 1..8 0..7 0..1 1..5 1..99 0..3 1..3 2..3 0..2", "95_+_5__=_? 100", "*100 98 33 80"},
        {"Mixed1000", 1, {450, 300, 0, 0, 4, 0, 5, 999, 0, 1, 2}, {},
         "1..1000 1..1000 0..1 0..1 0..7 0..1 1..5 1..999", "450_+_300__=_? 750", "*750 795 755 999"},
    });
}

TEST(ProblemDraws, Differences) {
    // The second range often depends on the first draw. At Subtraction20 level 37 a first draw of
    // 4 leads to 5..19, while 19 leads to the empty range 20..19, where the scripted 20 gives 20 -
    // 19 = 1. At Subtraction100.Learning level 43 the pair 2 and 47 is passed over, and 9 and 47
    // give 47 - 9, which borrows from the tens.
    ExpectWorkedProblems({
        {"Subtraction20", 1, {17, 0}, {}, "11..19 0..1 0..7", "17_-_7_=_? 10"},
        {"Subtraction20", 12, {12, 20}, {}, "1..19 13..20 0..7", "20_-_12_=_? 8"},
        {"Subtraction20", 37, {19, 20}, {0.6f}, "f 1..19 20..19 0..7", "?_-_19_=_1 20"},
        {"Subtraction20", 37, {4, 9}, {0.5f}, "f 1..19 5..19 0..7", "9_-_?_=_5 4"},
        {"Subtraction100.Learning", 1, {7, 3}, {}, "2..10 1..6 1..9", "70_-_30__=_? 40"},
        {"Subtraction100.Learning", 13, {30, 47}, {}, "11..99 11..99 0..7", "47_-_40_=_? 7"},
        {"Subtraction100.Learning", 25, {47, 4}, {}, "11..99 1..4 0..7", "47_-_40__=_? 7"},
        {"Subtraction100.Learning", 37, {5, 20, 23}, {}, "2..10 11..49 11..49 0..7", "50_-_23__=_? 27"},
        {"Subtraction100.Learning", 43, {2, 47, 9, 47}, {}, "1..9 10..99 1..9 10..99 0..7", "47_-_9_=_? 38"},
    });
}

TEST(ProblemDraws, ProductsAndQuotients) {
    // Quotients are built backwards from a product, so they leave no remainder: 4 and 3 become 12
    // ÷ 3 = 4, and 23 and 8 become 184 ÷ 23 = 8. In the first case the options skip 9, which would
    // repeat the right product, and the second 6, leaving 6, 10 and 8.
    ExpectWorkedProblems({
        {"Multiplication100.Learning", 43, {7, 9, 9, 6, 10, 6, 8}, {},
         "1..10 1..10 6..10", "9_×_7_=_? 63", "*7_×_9 7_×_6 7_×_10 7_×_8"},
        {"Multiplication100.Practice", 1, {7, 8, 0, 1, 1, 0, 0, 1, 0, 1, 2}, {},
         "1..10 1..10 0..1 1..1 0..1 0..3 0..1 1..5 0..3", "7_×_8__=_? 56", "*56 63 57 65"},
        {"Multiplication100.Practice", 27, {3, 7, 0, 1, 1, 3, 0, 4, 9, 0, 1, 2}, {},
         "1..10 1..10 0..1 1..1 0..1 0..3 0..1 1..5 1..9", "3_×_?_=_21 7", "*7 5 11 9"},
        {"Division", 35, {4, 3, 0, 0, 1, 0, 1, 2}, {}, "1..10 1..10 0..3 0..1 1..5", "?_÷_3_=_4 12", "*12 16 13 21"},
        {"Mixed1000", 16, {1, 23, 8, 9, 2, 2}, {0.5f, 0.9f, 0.9f, 0.9f, 0.1f},
         "0..1 10..100 2..10 f f 1..9 f 1..9 f 1..9 f", "184_÷_23_=_? 8", "*8 18 6 10"},
    });
}

TEST(ProblemDraws, ExpressionOptions) {
    // First case: 7 is the sum and 3 makes the problem 3 + 4. The next 3 would repeat it, so 4
    // gives the right option 4 + 3. For the wrong sums 7 is skipped, being the answer, and 19, 4
    // and 9 are split into 9 + 10, 1 + 3 and 2 + 7.
    ExpectWorkedProblems({
        {"Addition20", 52, {7, 3, 3, 4, 7, 19, 9, 4, 1, 9, 2}, {},
         "7..19 1..20 1..20 1..20 7..19 7..19 1..20 4..9 1..20 4..9", "3_+_4_=_? 7", "*4_+_3 9_+_10 1_+_3 2_+_7"},
        {"Subtraction20", 47, {3, 5, 6, 19, 20, 0, 8, 5, 9}, {},
         "2..18 4..20 4..20 2..19 20..20 0..5 1..20 0..5", "?_-_?_=_3 3", "*6_-_3 20_-_1 8_-_8 9_-_4"},
        {"Division", 52, {1, 0, 1, 2, 0, 0, 3}, {0.1f, 0.9f},
         "1..9 0..29 0..29 1..9 0..29 f 0..29 f 0..29", "6_÷_6_=_? 1", "*8_÷_8 6_÷_3 6_÷_2 12_÷_4"},
        {"Mixed20", 38, {12}, {}, "7..18 1..20", "?_=_12 12"},
    });
}

TEST(ProblemDraws, ARepeatedShiftedProductIsDrawnAgain) {
    // The wrong products 6, 4 and 3 differ from the answer 2 and from one another.
    ExpectWorkedProblems({
        {"Multiplication100.Practice", 41, {0, 1, 2, 2, 2, 2, 1, 1, 1, 1, 3}, {0.9f, 0.9f, 0.9f, 0.1f, 0.1f, 0.9f},
         "0..35 1..10 1..10 1..10 1..10 1..10 1..10 f f 1..10 f f 1..10 f f 0..35 1..10",
         "?_×_?_=_2 2", "*2_×_1 3_×_2 1_×_4 3_×_1"},
    });
}

TEST(ProblemDraws, MixedOperations) {
    // When both sides have a sum, the number after the text is their common value, not the blank:
    // 15 - ? = 9 + ? shows 12, with 3 in both blanks. At Mixed100.2 level 1 the draws 2 and 2
    // would ask 4 ? 2 = 2, true for both minus and ÷, so 3 and 4 replace them with 12 ? 3 = 4.
    ExpectWorkedProblems({
        {"Mixed20", 29, {0, 10, 10, 8, 7, 0, 9, 8, 7, 1, 3}, {0.4f},
         "0..1 1..10 1..10 f 1..10 1..12 0..1 1..14 1..10 1..12 0..1 1..14 0..7", "7_+_8_-_3_=_? 12"},
        {"Mixed20", 44, {12, 3}, {}, "2..19 1..8 0..7", "15_-_?_=_9_+_? 12"},
        {"Mixed100.1", 35, {9, 0, 4, 12, 0}, {}, "4..99 0..1 1..100 10..100 0..1 0..7", "?_+_5_=_12_-_3 9"},
        {"Mixed100.2", 1, {3, 2, 2, 4, 3}, {}, "0..3 1..10 1..10 1..10 1..10", "12_?_3_=_4 ÷", "+ - × *÷"},
        {"Mixed100.2", 36, {0, 10, 10, 0, 30}, {0.5f}, "0..1 f 1..10 1..10 0..1 1..99 0..7", "10_×_10_-_30_=_? 70"},
        {"Mixed100.2", 39, {1, 2, 5, 1, 7, 35}, {0.6f}, "0..1 f 1..5 2..8 0..1 1..50 1..50 0..3", "35_÷_(7_-_2)_=_? 7"},
        {"Mixed100.2", 53, {1, 0, 0, 20, 30, 0, 6, 7, 0}, {},
         "0..2 0..3 0..1 1..50 1..80 0..1 1..10 1..10 0..1 0..7", "(20_+_30)_-_6_×_7_=_? 8"},
        {"Mixed1000", 30, {0, 9, 5, 0, 3}, {}, "0..1 1..500 1..991 0..1 1..13 0..7", "9_+_5_-_?_=_11 3"},
        {"Mixed1000", 34, {1, 4, 3, 3, 4, 3, 5}, {}, "0..1 1..20 1..20 1..20 1..20 1..20 1..20 0..3", "12_÷_3_×_5_=_? 20"},
    });
}

TEST(ProblemDraws, PowersAndRoots) {
    // At level 52 the draws 2 and 5 stand for 2 to the 5th, written as 2 × 4 × 2 × 2 with two of
    // the twos merged into the 4. The wrong {5}^{2} swaps base and exponent. At level 24 the wrong
    // 32 is the same swap, made on 5 squared.
    ExpectWorkedProblems({
        {"Powers", 13, {5, 4, 9}, {0.9f}, "1..10 f 1..10 1..10", R"(\sqrt{25}_=_? 5)", "*5 4 6 9"},
        {"Powers", 18, {10, 1, 2}, {}, "1..10 f 1..10 1..10", "{?}^{2}__=__100 10", "*10 9 1 2"},
        {"Powers", 24, {5, 3}, {}, "1..10 1..10", R"(\sqrt{?}__=__5 25)", "*25 32 5 9"},
        {"Powers", 30, {0, 3, 2, 0, 7, 2}, {}, "0..1 1..5 1..7 0..1 1..10 2..2", "{(3_+_2)}^{2}_=_? 25", "*25 32 5 49"},
        {"Powers", 36, {1, 10, 2, 101}, {}, "0..1 2..10 2..2 101..100 f 2..10", R"(\sqrt{(101_-_1)}_=_? 10)"},
        {"Powers", 40, {0, 4, 2, 2, 2}, {0.5f, 0.5f}, "0..0 f f 2..10 2..2 1..10 2..2", R"({2}^{2}_-_\sqrt{16}_=_? 0)"},
        {"Powers", 46, {4, 2, 1, 9}, {}, "1..9 2..3 1..9 5..9", "{4}^{2}_=_? 16", "*16 4 64 1"},
        {"Powers", 52, {2, 5, 1, 3, 3}, {},
         "2..10 3..5 0..3 2..10 3..5", "2_×_4_×_2_×_2_=_? 32", "*{2}^{5} {5}^{2} {2}^{4} {3}^{3}"},
    });
}

TEST(ProblemDraws, Fractions) {
    // Results are not reduced: 1/6 + 2/6 stays 3/6. At level 29 the denominator 1 leaves the empty
    // range 1..0 for a numerator, so the draws start over with denominator 3, factor 4 and
    // numerator 2, which give 2/3 = 8/12.
    ExpectWorkedProblems({
        {"Fractions", 1, {0, 6, 1, 2, 0, 6, 14, 1}, {0.9f}, "0..0 4..9 1..2 1..4 0..1 f 1..14",
         R"(\frac{1}{6}_+_\frac{2}{6}_=_? \frac{3}{6})", R"(*\frac{3}{6} \frac{6}{3} \frac{14}{6} \frac{1}{6})"},
        {"Fractions", 9, {0, 11, 2, 3, 0, 0, 0, 1, 40, 0, 1, 2}, {0.9f, 0.5f},
         "0..0 11..100 1..10 1..10 0..1 0..3 0..1 1..5 1..100 0..3 1..3 2..3 f f",
         R"(\frac{2}{11}_×_3_=_? \frac{6}{11})", R"(*\frac{6}{11} \frac{7}{11} \frac{40}{11} \frac{6}{33})"},
        {"Fractions", 17, {3, 1, 2, 2, 2, 1, 1, 1, 5}, {}, "3..10 1..2 1..10 1..2 1..5",
         R"(2\frac{1}{3}_=_? \frac{7}{3})", R"(*\frac{7}{3} \frac{8}{3} \frac{4}{3} \frac{16}{3})"},
        {"Fractions", 25, {2, 4, 0, 3}, {}, "1..10 1..10 0..1 3..10 0..3", R"(\frac{2}{3}_=_\frac{?}{12} 8)"},
        {"Fractions", 29, {1, 4, 0, 1, 3, 4, 0, 2}, {},
         "1..10 1..10 0..1 1..0 1..10 1..10 0..1 1..2 0..3", R"(\frac{2}{3}_=_\frac{8}{?} 12)"},
        {"Fractions", 37, {0, 5, 1, 2, 0, 4, 4, 0}, {0.1f}, "0..1 4..10 1..2 1..3 0..1 1..4 1..5 0..1 f 1..12 6..8",
         R"(4\frac{1}{5}_+_4\frac{2}{5}_=_? 8\frac{3}{5})"},
        {"Fractions", 49, {4, 8, 1, 1}, {}, "4..100 2..100 1..5 1..0", R"(\frac{8}{4}_=_? 2)"},
        {"Fractions", 53, {1, 0, 4, 1, 2, 0, 1, 9, 2, 5, 0, 3}, {},
         "0..1 0..1 4..99 1..1 1..2 0..1 1..2 4..99 1..4 1..6 0..1 1..6 f",
         R"(\frac{2}{9}_+_\frac{5}{9}_-_\frac{3}{9}_=_? \frac{4}{9})"},
    });
}

TEST(ProblemDraws, AWrongFractionNeverHasTheValueOfTheAnswer) {
    // Options are compared by value, not by text. In the first case 12 and 9 would make 12/9,
    // equal to the answer 8/6, so they are dropped; 1/2 and 2/4 may still stand side by side, as
    // both are wrong. In the second, denominator 4 with numerator 2 would be 2/4, equal to 1/2,
    // and is drawn again.
    ExpectWorkedProblems({
        {"Fractions", 41, {0, 2, 6, 1, 5, 12, 9, 1, 2, 2, 4, 13, 12}, {0.1f}, "0..0 2..10 2..10 1..1 1..5 f 1..13 2..12",
         R"(\frac{1}{2}_+_\frac{5}{6}_=_? \frac{8}{6})", R"(*\frac{8}{6} \frac{1}{2} \frac{2}{4} \frac{13}{12})"},
        {"Fractions", 33, {4, 2, 4, 2, 4, 3, 1, 1, 6, 5}, {}, "4..100 2..3 1..6 1..3 1..6",
         R"(\frac{2}{4}_=_? \frac{1}{2})", R"(*\frac{1}{2} \frac{3}{4} \frac{1}{1} \frac{5}{6})"},
    });
}
// clang-format on

} // namespace
} // namespace Ondrel::KeltorMath::Problems
