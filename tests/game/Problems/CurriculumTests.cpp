/*
 * Checks the curriculum from three sides: the generators behind its levels, the evaluator that
 * judges answers, and the command-line tool that prints problems. The section tests make random
 * problems in bulk and leave the verdict to MakesSoundProblems. The evaluator has its own table of
 * right and wrong answers. The tool is run as a separate process, and its exit status and printed
 * lines are compared.
 */
#include "engine/Base/Random.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"
#include "tests/game/Problems/ProblemChecks.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Problems/MathText.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdio>

namespace Ondrel::KeltorMath::Problems {
namespace {

using Testing::IsTrueAnswer;

class EverySection : public testing::TestWithParam<std::size_t> {};

TEST_P(EverySection, AThousandProblemsOfEachLevelAreSound) {
    // Seeding with the section's index makes a failure repeatable and gives the sections different
    // draws.
    Engine::Random::Seed(GetParam());
    for (int number = 1; number <= 60; ++number) {
        const LevelId level(Curriculum::Sections()[GetParam()].sectionId, number);
        EXPECT_TRUE(MakesSoundProblems(*Curriculum::CreateProblemGeneratorFor(level), 1000)) << level.ToString();
    }
}

std::string SectionName(const testing::TestParamInfo<std::size_t>& info) {
    std::string name = Curriculum::Sections()[info.param].sectionId.id;
    std::ranges::replace(name, '.', '_');
    return name;
}

// The range excludes its end, so the indices are 0 to 14. They index Sections() directly: a
// section added there is not tested until the 15 grows, and a removed one would leave an index
// past the end.
INSTANTIATE_TEST_SUITE_P(Problems, EverySection, testing::Range<std::size_t>(0, 15), SectionName);

TEST(ProblemCurriculum, HasNothingBeyondItsLevels) {
    const auto create = [](const char* id, int level) { return Curriculum::CreateProblemGeneratorFor({{id}, level}); };
    EXPECT_RAISES(create("Division", 0), NotImplementedError, "levelId Division.0 is not supported");
    EXPECT_RAISES(create("Mixed100.1", 61), NotImplementedError, "levelId Mixed100.1.61 is not supported");
    EXPECT_RAISES(create("Geometry", 1), Engine::KeyNotFoundError, "Geometry");
}

// Each row pairs an answer that must hold with one that must not. For 7÷2=? the whole number 3 is
// refused because division is exact here, and for ?-?=7 the order counts, since 2-9 is -7.
TEST(ProblemEvaluator, TellsTrueAnswersFromFalseOnes) {
    const struct {
        const char* problem;
        const char* right;
        const char* wrong;
    } cases[] = {
        {R"(\(\rubik2\:+\:3\:×\:4\:\:=\:?\))", R"(\(\rubik14\))", "20"},
        {"47-7 - 5=?", "35", "45"},
        {"24÷3÷?=4", "2", "0"},
        {"7÷2=?", R"(3\frac{1}{2})", "3"},
        {"?-?=7", "9-2", "2-9"},
        {"15-?=9+?", "3", "6"},
        {"12?3=4", "÷", "-"},
        {R"(\frac{2}{3}=\frac{?}{12})", "8", "9"},
        {R"(\sqrt{?}=5)", "25", "26"},
        {R"(\sqrt[3]{27}=?)", "3", "-3"},
        {R"(\sqrt{2}×\sqrt{3}=?)", R"(\sqrt{6})", R"(\sqrt{5})"},
        {R"({(3+2)}^{2}-\sqrt{49}=)", "18", "4"},
    };
    for (const auto& [problem, right, wrong] : cases) {
        EXPECT_TRUE(IsTrueAnswer(problem, right)) << problem;
        EXPECT_FALSE(IsTrueAnswer(problem, wrong)) << problem;
    }
    EXPECT_EQ(Testing::SolveForKeypad(R"({2}^{2}-\sqrt{16}=)"), 0);
    EXPECT_EQ(Testing::SolveForKeypad("?-1=999"), 1000);
    EXPECT_THROW(IsTrueAnswer("3+=?", "3"), Engine::FormatError);
}

struct Dumped {
    int status;
    std::vector<std::string> lines;
};

// Runs the tool through the shell and merges its error output into the lines read. fgets keeps the
// newline at the end of a line and would split one longer than 1023 characters into several
// entries.
Dumped RunDumpProblems(std::string_view arguments) {
    FILE* output = popen(fmt::format("'{}' {} 2>&1", DUMP_PROBLEMS, arguments).c_str(), "r");
    std::vector<std::string> lines;
    for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), output);)
        lines.emplace_back(line.data());
    const int status = pclose(output);
    return {WEXITSTATUS(status), lines};
}

TEST(DumpProblems, PrintsALineForEachProblemAndRepeatsASeed) {
    const char* arguments = "--section Division --level 7 --runs 2 --count 3 --seed 5";
    const Dumped dumped = RunDumpProblems(arguments);

    EXPECT_EQ(dumped.status, 0);
    // Two runs of three problems make 6 lines. This must be an ASSERT, because back() below needs
    // a line to exist. Runs count from 0, so the last line says run 1, and the pattern's final dot
    // takes the newline.
    ASSERT_EQ(dumped.lines.size(), 6);
    EXPECT_THAT(dumped.lines.back(),
                testing::MatchesRegex(R"(\{"section":"Division","level":7,"run":1,"problem":"[^"]+","result":"[0-9]+",)"
                                      R"("options":\[(\{"text":"[^"]+","correct":(true|false)\},?){4}\]\}.)"));
    EXPECT_EQ(RunDumpProblems(arguments).lines, dumped.lines);
    // Without a section or level the tool covers everything once: 15 sections of 60 levels with
    // one problem each give 900 lines.
    EXPECT_EQ(RunDumpProblems("--count 1").lines.size(), 900);
}

TEST(DumpProblems, RefusesABadArgumentInOneLine) {
    for (const char* arguments : {"--section Geometry", "--level 61", "--count 3x", "--runs 0", "--seed", "--fast"}) {
        const Dumped dumped = RunDumpProblems(arguments);
        EXPECT_EQ(dumped.status, 2) << arguments;
        EXPECT_THAT(dumped.lines, testing::ElementsAre(testing::StartsWith("dump-problems: ")));
    }
}

} // namespace
} // namespace Ondrel::KeltorMath::Problems
