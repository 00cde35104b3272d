/*
 * Runs the tool that generates problems for each level of each section and checks it by the lines
 * it logs. The first test goes through the real sections. The second swaps in a section whose
 * table counts the problems requested and fails at level 4, and the third leaves the scene in
 * mid-run. While a run is going, its button is not interactable, which is how the tests tell that
 * it is still at work.
 */
#include "game/App/DevSettings/HangTest/ArithmeticProblemGenerationHangTest.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"
#include "tests/game/Development/DevelopmentTest.h"

#include <fmt/format.h>

#include <deque>

namespace {

using namespace Ondrel::KeltorMath;
using testing::Contains, testing::ElementsAre, testing::ElementsAreArray, testing::HasSubstr;

constexpr const char* StartLine = "ArithmeticProblem Generation Hang Test Started.";
constexpr const char* FinishLine = "ArithmeticProblem Generation Hang Test Finished.";

class HangTest : public Testing::DevelopmentTest {
public:
    HangTest() {
        OpenMenu();
        Follow("dev.hangTest.title", Content::Keys::HangTest);
    }

    ArithmeticProblemGenerationHangTest& Tool() const { return Find<ArithmeticProblemGenerationHangTest>(); }

    std::vector<std::string> LinesOfTheRun() const {
        std::vector<std::string> lines;
        // Keeps the tool's own lines, in order, so that whatever else the game logs does not
        // disturb the comparison.
        std::ranges::copy_if(log.Messages(), std::back_inserter(lines), [](const std::string& line) {
            return line.starts_with("Generating problems") || line.starts_with("ArithmeticProblem Generation");
        });
        return lines;
    }
};

/// Counts the problems that it is asked for, none of which is like another.
class CountingGenerator final : public Problems::ProblemGenerator {
public:
    // The count belongs to the table, so it can still be read when the generator is gone.
    explicit CountingGenerator(int& count) : ProblemGenerator(Types.front(), Types), count(count) {}

private:
    static constexpr std::array Types{Problems::ArithmeticProblemType::Default};

    // The running number serves as the problem's text, which makes each one different from the
    // last.
    Problems::ComplexArithmeticProblem GenerateProblem() override { return {std::to_string(++count), "", {}}; }

    int& count;
};

/// A table that ends after its third level.
struct ShortTable final : Problems::IProblemGeneratorConfig {
    std::unique_ptr<Problems::ProblemGenerator> CreateProblemGeneratorFor(const LevelId& level) const override {
        if (level.Id() > 3)
            throw Problems::NotImplementedError("No such level.");
        // Each request for a generator opens a new count, which starts at 0.
        return std::make_unique<CountingGenerator>(problemsByLevel.emplace_back());
    }

    // A deque, because adding at its end leaves references to earlier counts valid, and the
    // generators hold such references. It is mutable since the interface asks for generators
    // through a const method.
    mutable std::deque<int> problemsByLevel;
};

TEST_F(HangTest, RunsThroughAll900LevelsToItsFinishLine) {
    std::vector<std::string> expected{StartLine};
    for (const Section* section : TheGame().State().Sections()) {
        expected.push_back("Generating problems for section: " + section->Id().id);
        for (int level = 1; level <= 60; ++level)
            expected.push_back(fmt::format("Generating problems for section: {}, level: {}", section->Id().id, level));
    }
    expected.emplace_back(FinishLine);
    // A start line, one line for each of 15 sections, 15 * 60 = 900 for the levels, and a finish
    // line. It guards the expectation itself, which is built from the game's state.
    ASSERT_EQ(expected.size(), 1 + 15 + 900 + 1);

    Tap("dev.hangTest.run");
    // The run is spread over frames: after 890 of them, 900 levels are not yet done.
    Step(890);
    EXPECT_FALSE(Tool().button->IsInteractable());
    RunUntil([&] { return Tool().button->IsInteractable(); });

    EXPECT_THAT(LinesOfTheRun(), ElementsAreArray(expected));
    EXPECT_THAT(Testing::VisibleTexts(), Contains(FinishLine));
}

TEST_F(HangTest, MakesAHundredProblemsALevelUntilATableFails) {
    const auto table = std::make_shared<ShortTable>();
    // A copy, so that the game's own section keeps its table.
    SectionAsset asset = SectionNamed("Division").Config();
    asset.problemGeneratorConfig = table;
    Tool().sectionAssets = {std::make_shared<SectionAsset>(asset)};

    Tap("dev.hangTest.run");
    Settle();
    // Three levels with a hundred problems each. Level 4 throws before a count is added for it.
    EXPECT_THAT(table->problemsByLevel, ElementsAre(100, 100, 100));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No such level.")));
    // The line for a level is logged before its generator is requested, so the failing level is
    // the last one named. The error ends the run there, with no finish line and the button still
    // locked.
    EXPECT_EQ(LinesOfTheRun().back(), "Generating problems for section: Division, level: 4");
    EXPECT_FALSE(Tool().button->IsInteractable());
}

TEST_F(HangTest, LeavingEndsTheRunSilently) {
    Tap("dev.hangTest.run");
    GoBackToMenu();
    // Taken once the menu is open. If the run went on behind it, settling would add lines.
    const std::vector<std::string> lines = LinesOfTheRun();
    Settle();
    EXPECT_EQ(LinesOfTheRun(), lines);
    // The last line names a level and is not the finish line, so the run was really cut short.
    EXPECT_THAT(lines.back(), HasSubstr(", level: "));
}

} // namespace
