/*
 * Plays levels as a pupil would, with choice buttons and with the keypad, and checks how answers
 * are taken, coloured and counted. The pupil answers through the interface, and the tests read the
 * problem's text, in which the verdict shows as a colour code. Several tests depend on how two
 * times relate: how long a verdict blinks, and how long a typed number stands before it is judged.
 */
#include "content/ParentGate/ParentGate.h"
#include "game/App/UI/ParentGate/ParentGateScenesGuard.h"
#include "game/Levels/Math/Components/UI/Answers/AnswerOption.h"
#include "game/Levels/Math/Components/UI/Display/ProblemDisplay.h"
#include "tests/game/Level/LevelTest.h"
#include "tests/support/Problems/MathText.h"

#include <set>

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::KeltorMath::Problems;
using namespace testing;

bool ShowsRed() {
    return Pupil::Problem().find("#DB4C42") != std::string::npos;
}

using Choices = LevelTest;

TEST_F(Choices, OnlyTheFirstTapCountsAndItsAnswerEndsColouredWithTheButtonsGone) {
    Begin(ChoiceLevel);
    EXPECT_FALSE(Pupil::HasKeypad());
    pupil.AnswerWrongly();
    // One of these buttons has the right answer, yet the problem below is still red, because the
    // wrong answer came first.
    for (const char* button : {"Answer1", "Answer2", "Answer3", "Answer4"})
        TapAt(*PointOn(See(button)));
    // A little longer than the 1.4 seconds for which a verdict blinks by default.
    Run(1.6s);

    EXPECT_EQ(TextOf("GrumkinsLeft"), "7");
    EXPECT_TRUE(ShowsRed());
    EXPECT_FALSE(Sees("Choices"));
}

TEST_F(Choices, TheRightAnswerComesUpOnEveryButton) {
    std::set<std::ptrdiff_t> places;
    for (int run = 0; run < 4; ++run) {
        Enter(ChoiceLevel);
        for (int turn = 0; turn < 6; ++turn) {
            pupil.WaitForProblem();
            const std::vector<std::string> options = Pupil::Options();
            const auto isTrue = [](const std::string& option) { return IsTrueAnswer(Pupil::Problem(), option); };
            // The place of the right answer, from 0 to 3. If no option were true, this would add 4
            // and the final check would fail.
            places.insert(std::ranges::find_if(options, isTrue) - options.begin());
            pupil.AnswerRightly();
        }
    }
    EXPECT_THAT(places, ElementsAre(0, 1, 2, 3));
}

/// An answer is shown for far longer than the shot takes, as it is when frames are slow.
class LongBlink : public LevelTest {
protected:
    void AnswerOneProblemOf(int level) {
        Begin(level);
        // Both times are lengthened before the answer is given, so that the old verdict is still
        // due when the next problem arrives.
        Find<ProblemDisplay>().showAnswerDurationDefault = 3s;
        for (AnswerOption* option : ActiveComponents<AnswerOption>())
            option->blockDelay = 3s;
        pupil.AnswerRightly();
        pupil.WaitForProblem();
    }

    void ExpectTheProblemToStay(Seconds time) {
        const std::string problem = Pupil::Problem();
        // Typed digits have a colour of their own; only the verdict's green and red would be left over.
        EXPECT_THAT(problem, Not(AnyOf(HasSubstr("#73D786"), HasSubstr("#DB4C42"))));
        // Looks at every frame, since a late blink could change the text and put it back.
        for (const auto end = Time::Now() + time; !Time::HasReached(end); Step())
            ASSERT_EQ(Pupil::Problem(), problem);
    }
};

TEST_F(LongBlink, NeverTouchesTheNextProblemOrItsButtons) {
    AnswerOneProblemOf(ChoiceLevel);
    for (const AnswerOption* option : ActiveComponents<AnswerOption>())
        EXPECT_EQ(option->backgroundImage->GetColor(), Color{});
    // Outlasts the 3 seconds of the old verdict.
    ExpectTheProblemToStay(4s);
    for (const char* button : {"Answer1", "Answer2", "Answer3", "Answer4"})
        EXPECT_TRUE(Sees(button)) << button;
}

TEST_F(LongBlink, NeitherLeavesItsNumberToTheNextProblemNorWipesANewOne) {
    AnswerOneProblemOf(KeypadLevel);
    const std::string solution = std::to_string(Pupil::Solution());
    // With two digits, the first one alone is not yet the answer.
    ASSERT_THAT(solution, SizeIs(2));
    pupil.Type(solution.substr(0, 1));
    // Longer than the 3 seconds of the old blink, but shorter than the 4 after which a typed
    // number is judged.
    ExpectTheProblemToStay(3.5s);
    pupil.Type(solution.substr(1));
    EXPECT_EQ(TextOf("GrumkinsLeft"), "5");
}

using Keypad = LevelTest;

TEST_F(Keypad, AWrongNumberStandsFourSecondsFromItsLastKeyAndBlinksForTwo) {
    Begin(KeypadLevel);
    EXPECT_FALSE(Sees("Choices"));
    pupil.Type("9");
    Run(3.5s);
    // The second key starts the wait again; counted from the first, only half a second would be
    // left.
    pupil.Type("9");
    EXPECT_THAT(Pupil::Problem(), EndsWith(ProblemDisplay::TypedAnswerColor("99") + R"(\))"));

    EXPECT_NEAR(TimeUntil(std::not_fn(Pupil::CanAnswer)), 4, 0.1);
    // Once the number is being judged, it can no longer be taken back.
    EXPECT_FALSE(IsReachable(See("Clear")));
    const auto fumbles = [&] { return log.Messages().back().find("fumble") != std::string::npos; };
    EXPECT_NEAR(TimeUntil(fumbles), 2, 0.1);
    EXPECT_TRUE(ShowsRed());

    pupil.Win();
    EXPECT_THAT(EventsNamed("LevelCompleted"), ElementsAre(EndsWith("numberOfMistakes=1")));
}

TEST_F(Keypad, ClearTakesAFullNumberBackAndLeadingZerosVanish) {
    Begin(KeypadLevel);
    const std::string problem = Pupil::Problem();
    pupil.Type("009876");
    // The two zeros are dropped and the four digits left fill the display, so the number keys stop
    // working.
    EXPECT_THAT(Pupil::Problem(), EndsWith(":" + ProblemDisplay::TypedAnswerColor("9876") + R"(\))"));
    EXPECT_FALSE(IsReachable(See("Key5")));

    Tap("Clear");
    // Four seconds of waiting and two of blinking would be over by now, had the cleared number
    // still been judged.
    Run(7s);
    EXPECT_EQ(Pupil::Problem(), problem);
    pupil.Win();
    EXPECT_THAT(EventsNamed("LevelCompleted"), ElementsAre(EndsWith("numberOfMistakes=0")));
}

// The sprites of all images on the object and below it, for comparing what two keys show.
std::vector<Sprite> PicturesOn(const SceneObject& object) {
    std::vector<Sprite> pictures;
    for (const UI::Image* image : object.FindAllInChildren<UI::Image>())
        pictures.push_back(image->GetSprite());
    return pictures;
}

// The gate's orange key takes one digit back, and this one the whole number: a child must not take one for the other.
TEST_F(Keypad, ClearShowsABroomAndNotTheBackspaceOfTheGatesOneDigitDelete) {
    Begin(KeypadLevel);
    const std::vector<Sprite> clear = PicturesOn(See("Clear"));
    using Vastrum::Zephrane::App::UI::ParentGateScenesGuard;
    // The gate stays open while the task is held; closing it below ends the task with false.
    const Task<bool> gate = ParentGateScenesGuard::CreateAndChallengeUserOnce(Content::ParentGateTemplate(), "Level");
    const std::vector<Sprite> deleteOne = PicturesOn(See("backspace"));

    const Sprite backspace = Sprite::Load("ui/icons#backspace");
    // Proves that the gate does show this picture, without which its absence from Clear would mean
    // little.
    EXPECT_THAT(deleteOne, Contains(backspace));
    EXPECT_THAT(clear, Not(Contains(backspace)));
    EXPECT_THAT(clear, Contains(Sprite::Load("ui/icons#broom")));
    Tap("close");
    EXPECT_FALSE(Await(gate));
}

} // namespace
} // namespace Testing
