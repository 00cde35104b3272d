/*
 * Checks the texts that the problem display goes through: the problem as asked, the problem with
 * its answer, the typing and the blinking verdict. The fixture builds a display with a label and a
 * typing animation and no level around them. TextsDuring steps a running task to its end and notes
 * each change of the label.
 */
#include "game/Levels/Math/Components/UI/Display/ProblemDisplay.h"
#include "tests/support/Stage/Stage.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::KeltorMath::Problems;
using namespace testing;

class Display : public Stage {
protected:
    Display() {
        // Well below the typing delay of 50 ms, so that no step falls between two frames.
        frameTime = 10ms;
        Show([this](SceneObject& root) {
            display = root.Add<ProblemDisplay>();
            display->problemText = root.Add<UI::MathLabel>();
            typing = root.Add<ProblemTypingAnimation>();
            typing->characterTypingDelay = 50ms;
            typing->maxTypingDelay = 300ms;
        });
    }

    const std::string& Text() const { return display->problemText->Text(); }

    std::vector<std::string> TextsDuring(const Task<>& task) const {
        // The task has already begun when it is passed in, so its first text is noted before any
        // step. Equal texts in a row count once.
        std::vector<std::string> texts{Text()};
        while (!task.IsCompleted()) {
            Step();
            if (Text() != texts.back())
                texts.push_back(Text());
        }
        return texts;
    }

    Engine::Ref<ProblemDisplay> display;
    Engine::Ref<ProblemTypingAnimation> typing;
};

TEST_F(Display, PutsTheAnswerWhereTheProblemAsksForIt) {
    struct Case {
        const char* problem;
        const char* asked;
        const char* answered;
    };
    // A question mark right at the end is hidden while asking, but others stay. Two separate ones
    // both take the answer, whereas a product of two is replaced as a whole.
    for (const Case& row :
         {Case{R"(\(1+6=?\))", R"(\(1+6=\))", R"(\(1+6=$1\))"}, Case{R"(\(1+?=8\))", R"(\(1+?=8\))", R"(\(1+$1=8\))"},
          Case{R"(\(?+0=?\))", R"(\(?+0=?\))", R"(\($1+0=$1\))"},
          Case{R"(\(8=?\:×\:?\))", R"(\(8=?\:×\:?\))", "8=$1"}}) {
        Await(display->DisplayProblem(row.problem, true, {}));
        EXPECT_EQ(Text(), row.asked);
        // In a regular expression's replacement, $1 would stand for a group; here it must appear
        // as written.
        display->SetProblemTextWithAnswer(row.problem, "$1");
        EXPECT_EQ(Text(), row.answered);
    }
}

TEST_F(Display, TypesTokenByTokenAndFasterWhenThereAreMany) {
    // Makes the mark before each token that is still hidden easy to read. The fraction is one
    // token, and brackets are none.
    typing->transparentColor = "_";
    EXPECT_THAT(TextsDuring(display->DisplayProblem(R"((\frac{1}{12})×34)", false, {})),
                ElementsAre(R"((_\frac{1}{12})_×_3_4)", R"((\frac{1}{12})_×_3_4)", R"((\frac{1}{12})×_3_4)",
                            R"((\frac{1}{12})×3_4)", R"((\frac{1}{12})×34)"));

    EXPECT_EQ(typing->GetTyper("123456").delay, 50ms);
    // Nine tokens share the 300 ms at most, which gives 33 each; six still get the full 50.
    EXPECT_EQ(typing->GetTyper("123456789").delay, 33ms);
    EXPECT_THAT(typing->GetTyper("()").texts, ElementsAre("()"));
}

TEST_F(Display, BlinksFromPlainToColoured) {
    const std::string green = R"({\color{#73D786}7})";
    const auto start = Time::Now();
    // Plain and green take turns, four times each, and green comes last.
    EXPECT_THAT(TextsDuring(display->DisplayAnswer("?", "7", true, {})),
                ElementsAre("7", green, "7", green, "7", green, "7", green));
    EXPECT_NEAR((Time::Now() - start).count(), 1.4, 0.02);

    // Even with no time to blink, the text ends in its colour.
    EXPECT_THAT(TextsDuring(display->DisplayAnswer("?", "7", false, {}, 0ms)),
                ElementsAre("7", R"({\color{#DB4C42}7})"));
}

} // namespace
} // namespace Testing
