/*
 * Takes sample problems from the generators of the game's levels and checks that they fit the
 * interface on a screen of 1024 by 768. One test puts each problem and its options into the real
 * display and button and measures the text after shrinking. The other compares the answers with
 * the number of digits the keypad accepts.
 */
#include "engine/Device/Screen.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"
#include "game/Levels/Math/Components/UI/Answers/AnswerOption.h"
#include "game/Levels/Math/Components/UI/Answers/ProblemManualInputAnswerController.h"
#include "tests/game/Level/LevelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::KeltorMath;
using namespace Ondrel::KeltorMath::Problems;

class Fit : public LevelTest {
protected:
    Fit() {
        // Set in the constructor, so that the level is laid out for this size from the start.
        Screen::Current().width = 1024;
        Screen::Current().height = 768;
    }

    /// Some problems of every level that is answered in this way.
    static std::vector<ComplexArithmeticProblem> Sample(std::optional<InputMode> inputMode = {}) {
        constexpr int ProblemsALevel = 6;
        std::vector<ComplexArithmeticProblem> problems;
        for (Section* section : TheGame().State().Sections()) {
            for (int number = 1; number <= section->NumberOfLevels(); ++number) {
                const LevelId level(*section, number);
                // Without an input mode, levels of every kind are sampled.
                if (inputMode && section->Config().levelsConfig->GetGameModeFor(level).inputMode != inputMode)
                    continue;
                const auto generator = section->Config().problemGeneratorConfig->CreateProblemGeneratorFor(level);
                std::generate_n(std::back_inserter(problems), ProblemsALevel,
                                [&] { return generator->GenerateNewProblem(); });
            }
        }
        return problems;
    }

    static const std::string& AnswerTo(const ComplexArithmeticProblem& problem) {
        // Needs a problem with a correct option. The result refers to that problem's own text, so
        // the problem must outlive it.
        return std::ranges::find_if(problem.Options(), &ProblemOption::isCorrect)->text;
    }

    // Labels shrink to fit, so the font size alone says too little: 100 at a scale of 0.6 is 60,
    // which is under the limit of 64.
    static float SizeOnScreen(const UI::MathLabel& label) { return label.FontSize() * label.FitScale(); }
};

TEST_F(Fit, ProblemsAndOptionsStayLargeOnTheSmallestScreen) {
    constexpr float SmallestReadable = 64;
    Begin(ChoiceLevel);
    const auto& display = Find<ProblemDisplay>();
    // One button stands for all; it is given each option in turn.
    auto& button = Find<AnswerOption>();
    for (const ComplexArithmeticProblem& problem : Sample()) {
        display.SetProblemTextWithAnswer(problem.ProblemText(), AnswerTo(problem));
        ASSERT_GE(SizeOnScreen(*display.problemText), SmallestReadable) << display.problemText->Text();
        for (const ProblemOption& option : problem.Options()) {
            button.SetAnswerOption(option);
            ASSERT_GE(SizeOnScreen(*button.optionText), SmallestReadable) << option.text;
        }
    }
}

TEST_F(Fit, TheKeypadTakesEveryAnswerOfItsLevels) {
    Begin(KeypadLevel);
    // The first number that is too long: with four digits it is 10000, so 9999 still fits.
    const double limit = std::pow(10, Find<ProblemManualInputAnswerController>().maxNumberOfDigitsInAnswer);
    for (const ComplexArithmeticProblem& problem : Sample(InputMode::Input)) {
        const std::string& answer = AnswerTo(problem);
        // Skips any markup before the number, and stoi stops at what follows it. An answer without
        // digits would throw.
        ASSERT_LT(std::stoi(answer.substr(answer.find_first_of("0123456789"))), limit) << problem.ToString();
    }
}

} // namespace
} // namespace Testing
