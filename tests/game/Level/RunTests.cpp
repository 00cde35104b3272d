/*
 * Plays whole levels and checks the order and timing of their turns, what is saved, and what is
 * reported as events. Control goes from Enter, which stops at the count-down, through the pupil's
 * answers to a dialog and from there to the map or a restart. Times are measured in game time by
 * stepping frames, so tolerances allow for the frame length. Two further fixtures vary the frame
 * rate and let the problem generator fail on demand. Events and log messages add up within a test,
 * so cases that play several levels count them or take the last.
 */
#include "content/Level/EndDialogs.h"
#include "engine/Assets/Catalogue.h"
#include "game/App/UI/Dialogs/ModalDialog.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/LatexSymbols.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"
#include "game/Levels/Math/Components/Shooter/LevelEnemySpawner.h"
#include "game/Scenes/Level/CompletedLevel.h"
#include "tests/game/Level/LevelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::KeltorMath;
using namespace Ondrel::KeltorMath::Problems;
using namespace testing;

using LevelRun = LevelTest;

TEST_F(LevelRun, CountsDownFromThreeBeforeTheFirstProblem) {
    Enter(ChoiceLevel);
    EXPECT_EQ(TextOf("Count"), "3");
    EXPECT_EQ(SectionNamed(SectionName).SelectedLevel().Value().Status().Value(), LevelStatus::Running);
    // Waiting for the change to 2 starts the measurement at the beginning of a second. The 2 and
    // the 1 then take a second each, which gives the two seconds expected.
    RunUntil([&] { return TextOf("Count") == "2"; });
    EXPECT_NEAR(TimeUntil([] { return Sees("Problem"); }), 2, 0.2);
    EXPECT_FALSE(Sees("Count"));
    EXPECT_FALSE(Pupil::CanAnswer());
}

TEST_F(LevelRun, AWinIsSavedAndReportedBeforeItsDialogLeadsToTheMap) {
    Enter(ChoiceLevel);
    const auto start = Time::Now();
    // One mistake at the start must leave the seven grumkins as they are and still turn up in the
    // final event.
    pupil.AnswerWrongly();
    EXPECT_EQ(TextOf("GrumkinsLeft"), "7");
    pupil.Win();

    EXPECT_EQ(TextOf("GrumkinsLeft"), "0");
    // This reads the stored preferences, not the live section, and does so before the dialog is
    // tapped. The win therefore has to be saved by the time the dialog is up.
    EXPECT_EQ(Section::State::LoadFromUserPreferences(Section::SettingKeyFor({SectionName})).numberOfCompletedLevels,
              1);
    const std::string level = "sectionName=Addition20, levelId=1, isBossLevel=False, numberOfTotalMonsters=7";
    EXPECT_THAT(EventsNamed("LevelStarted"), ElementsAre("LevelStarted: " + level));
    ASSERT_THAT(EventsNamed("LevelCompleted"),
                ElementsAre(MatchesRegex("LevelCompleted: " + level +
                                         ", numberOfDefeatedMonsters=7, duration=[0-9.]+, "
                                         "levelStatus=CompletedSuccessfully, numberOfMistakes=1")));
    const std::string event = EventsNamed("LevelCompleted").front();
    // The text "duration=" has nine characters, and stod stops at the comma after the number. The
    // clock was started at the count-down, so the reported duration includes it.
    EXPECT_NEAR(std::stod(event.substr(event.find("duration=") + 9)), (Time::Now() - start).count(), 0.6);

    Tap("level.next");
    WaitForScene(Content::Keys::LevelsMap);
    EXPECT_EQ(SectionNamed(SectionName).SelectedLevel().Value().Id().Id(), 2);
}

TEST_F(LevelRun, AnArrivalLosesAndRecordsNothing) {
    Begin(ChoiceLevel);
    pupil.AnswerRightly();
    pupil.WaitForProblem();
    // Answering ends when the second grumkin arrives, twenty seconds on. The level is not yet
    // reported as lost at that moment, which is why the events are checked both here and after the
    // loss.
    EXPECT_NEAR(TimeUntil(std::not_fn(Pupil::CanAnswer)), 20, 0.6);
    EXPECT_THAT(EventsNamed("LevelCompleted"), IsEmpty());

    pupil.Lose();
    EXPECT_THAT(EventsNamed("LevelCompleted"),
                ElementsAre(AllOf(HasSubstr("numberOfDefeatedMonsters=1,"),
                                  EndsWith("levelStatus=CompletedUnsuccessfully, numberOfMistakes=0"))));
    Tap("level.map");
    WaitForScene(Content::Keys::LevelsMap);
    EXPECT_EQ(SectionNamed(SectionName).NumberOfCompletedLevels(), 0);
}

TEST_F(LevelRun, AMistakeCostsTheFumbleAndAWaitBeforeANewProblem) {
    Begin(ChoiceLevel);
    pupil.AnswerWrongly();
    // The three parts add up to 3.5 seconds from the wrong answer to the next moment at which an
    // answer is taken.
    EXPECT_NEAR(TimeUntil(Pupil::CanAnswer), 1.6 + 1.5 + 0.4, 0.25);
}

TEST_F(LevelRun, AnArrivalAtAnyMomentOfAPenaltyLosesAndLeavesTheKeeperDown) {
    // Early in the fumble, just before its end, and in the wait after it.
    for (const Seconds timeLeft : {0.6s, 1.45s, 1.55s, 1.65s, 2.6s}) {
        SCOPED_TRACE(timeLeft.count());
        Enter(ChoiceLevel);
        RunUntil([&] { return !Find<LevelEnemySpawner>().Enemies().empty(); });
        // The wrong answer falls timeLeft before the arrival. With 0.6 s it is given 19.4 s after
        // the grumkin appeared, so the grumkin arrives 0.6 s into the fumble.
        Run(20s - timeLeft);
        pupil.AnswerWrongly();
        // A new question also ends the wait, so a loss that fails to come is caught by the
        // assertion below instead of being waited for.
        RunUntil([] { return Pupil::HasLost() || Pupil::CanAnswer(); });

        ASSERT_TRUE(Pupil::HasLost());
        // Each round of the loop adds its own event, so the last one belongs to this round.
        EXPECT_THAT(EventsNamed("LevelCompleted").back(), EndsWith("CompletedUnsuccessfully, numberOfMistakes=1"));
        const auto isKeepersLine = [](const std::string& line) { return line.starts_with("[PlayerController]"); };
        // The search runs backwards to the keeper's latest line. A later step of the penalty that
        // set another animation would replace the lose pose and be found here.
        EXPECT_THAT(*std::ranges::find_if(log.Messages().rbegin(), log.Messages().rend(), isKeepersLine),
                    HasSubstr("set animation: lose"));
    }
}

TEST_F(LevelRun, AGrumkinThatArrivesDuringTheShotAtItDoesNoHarm) {
    Enter(ChoiceLevel);
    RunUntil([&] { return !Find<LevelEnemySpawner>().Enemies().empty(); });
    // This leaves 0.3 s before the arrival, so that the first grumkin gets there while the shot at
    // it is still under way.
    Run(19.7s);
    pupil.Win();
    EXPECT_THAT(EventsNamed("LevelCompleted"), ElementsAre(HasSubstr("CompletedSuccessfully")));
}

TEST_F(LevelRun, AShotAtAnEmptyFieldKeepsForTheNextGrumkin) {
    Enter(ChoiceLevel);
    auto& spawner = Find<LevelEnemySpawner>();
    // With an empty pool the spawner has nothing to put on the field, so the right answer finds no
    // target. That costs one logged error, which is taken here as expected.
    const std::vector<Template> pool = std::exchange(spawner.enemiesPool, {});
    pupil.AnswerRightly();
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));

    spawner.enemiesPool = pool;
    pupil.Win();
    // The early shot must be used on a grumkin of the level's seven, without adding one or leaving
    // one out.
    EXPECT_EQ(spawner.NumberOfSpawnedMonsters(), 7);
}

TEST_F(LevelRun, RestartPlaysTheSameLevelAfterALossAndAfterAWin) {
    // Three completed levels make the fourth the next one to play.
    StoreProgress(SectionName, 3);
    Enter(4);
    pupil.Lose();
    Tap("level.again");
    // The loss has to be gone before the pupil plays on, or its state would be mistaken for that
    // of the new run.
    RunUntil(std::not_fn(Pupil::HasLost));
    pupil.Win();
    Tap("level.again");
    See("Count");

    // The three starts are the entry, the restart after the loss and the restart after the win.
    // Progress grows by one, from 3 to 4, since the loss adds nothing.
    EXPECT_THAT(EventsNamed("LevelStarted"), AllOf(SizeIs(3), Each(HasSubstr("levelId=4,"))));
    EXPECT_EQ(SectionNamed(SectionName).NumberOfCompletedLevels(), 4);
    EXPECT_EQ(TextOf("GrumkinsLeft"), "7");
}

TEST_F(LevelRun, AnAnswerThatADialogShouldNotGiveIsReported) {
    Enter(ChoiceLevel);
    pupil.Win();
    // The button's result is swapped for one that the win dialog does not handle. The dialog must
    // then stay open and log the message instead of leading anywhere.
    See("level.next").FindInParents<Vastrum::App::UI::DialogButton>()->result = std::make_shared<DialogResult_GoBack>();
    Tap("level.next");
    Settle();

    EXPECT_TRUE(Pupil::HasWon());
    EXPECT_THAT(log.Messages(), Contains(HasSubstr("Not supported dialog result options for Game Win Dialog.")));
}

TEST_F(LevelRun, ADialogThatIsStillLoadingDoesNotFollowThePlayerToTheMap) {
    // Holds up whatever it is built into for four seconds, which makes the win dialog arrive late.
    struct SlowPicture final : Component {
        Task<> Prepare() override { return Delay(4s); }
    };
    Enter(ChoiceLevel);
    // The usual dialog is built first and then slowed down. Assigning through the catalogue's
    // pointer changes the template in place, so the same key now yields the slow one.
    const auto buildSlowDialog = [](SceneObject& root) {
        Content::BuildWinDialog(root);
        root.Add<SlowPicture>();
    };
    *Catalogue::Get<Template>(CompletedLevel::WinDialogKey) = {CompletedLevel::WinDialogKey, buildSlowDialog};
    while (TextOf("GrumkinsLeft") != "0")
        pupil.AnswerRightly();
    Run(1.5s);
    Tap("pause");
    Tap("level.map");
    // Six seconds exceed the four of the delay, so a dialog that still followed would be showing
    // by now. The win itself counts all the same.
    Run(6s);

    EXPECT_EQ(SceneName(), Content::Keys::LevelsMap);
    EXPECT_FALSE(Pupil::HasWon());
    EXPECT_EQ(SectionNamed(SectionName).NumberOfCompletedLevels(), 1);
}

TEST_F(LevelRun, ThreeWinsInARowAskForARating) {
    const auto winAndGoBack = [&] {
        Enter(ChoiceLevel);
        pupil.Win();
        Tap("level.next");
        WaitForScene(Content::Keys::LevelsMap);
        Settle();
    };
    // The sequence is win, loss, win, win, win. After the fourth game there are three wins in
    // total but just two in a row, so the request may come only with the fifth.
    winAndGoBack();
    Enter(ChoiceLevel);
    pupil.Lose();
    winAndGoBack();
    winAndGoBack();
    EXPECT_THAT(EventsNamed("RateUsRequested"), IsEmpty());

    winAndGoBack();
    EXPECT_THAT(EventsNamed("RateUsRequested"), SizeIs(1));
}

TEST_F(LevelRun, LeavingInAnyPhaseReportsNothingAndLeavesNothingBehind) {
    // A moment of a level at which the player leaves; reach takes a level that was just entered to
    // that moment.
    struct Phase {
        const char* name;
        int level;
        std::function<void()> reach;
    };
    const auto mistakeAndWait = [&](Seconds time) {
        pupil.AnswerWrongly();
        Run(time);
    };
    // Waits are chosen to fall inside the phase named. Two seconds after a mistake the 1.6 s
    // fumble is over, and 24 s after the start of the count-down its three seconds and the
    // grumkin's twenty have passed, but the loss is not yet reported.
    const std::vector<Phase> phases{
        {"count-down", ChoiceLevel, [] {}},
        {"set-up", ChoiceLevel, [&] { See("Task"); }},
        {"question", ChoiceLevel, [&] { pupil.WaitForProblem(); }},
        {"shot", ChoiceLevel, [&] { pupil.AnswerRightly(); }},
        {"fumble", ChoiceLevel, [&] { pupil.AnswerWrongly(); }},
        {"penalty", ChoiceLevel, [&] { mistakeAndWait(2s); }},
        {"green blink", KeypadLevel, [&] { pupil.AnswerRightly(); }},
        {"standing number", KeypadLevel, [&] { pupil.AnswerWrongly(); }},
        {"red blink", KeypadLevel, [&] { mistakeAndWait(4.5s); }},
        {"fall", ChoiceLevel, [&] { Run(24s); }},
    };
    std::optional<std::size_t> objectsOnTheMap;
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        Enter(phase.level);
        phase.reach();
        Tap("pause");
        Tap("level.map");
        WaitForScene(Content::Keys::LevelsMap);
        // Spending time on the map gives leftover work of the level the chance to show itself as
        // an event, an error or an object.
        Run(8s);

        EXPECT_THAT(EventsNamed("LevelCompleted"), IsEmpty());
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
        // The first phase has nothing to compare with, so value_or makes it equal to itself. From
        // then on each phase must come back to the count of the one before, and a single object
        // left behind fails the test.
        EXPECT_EQ(Object::CountInMemory(), objectsOnTheMap.value_or(Object::CountInMemory()));
        objectsOnTheMap = Object::CountInMemory();
    }
}

class LevelAtFrameRate : public LevelTest, public WithParamInterface<int> {
protected:
    // The base constructor has already set 50 ms, which this replaces. A parameter of 10 gives
    // frames of 100 ms, and 120 gives about 8.3 ms.
    LevelAtFrameRate() { frameTime = 1.0s / GetParam(); }
};

TEST_P(LevelAtFrameRate, IsWonOnEitherInputAndLostAfterTheSameTime) {
    for (const int level : {ChoiceLevel, KeypadLevel}) {
        Enter(level);
        pupil.Win();
    }
    EXPECT_THAT(EventsNamed("LevelCompleted"), AllOf(SizeIs(2), Each(EndsWith("numberOfMistakes=0"))));

    Enter(ChoiceLevel);
    RunUntil([&] { return !Find<LevelEnemySpawner>().Enemies().empty(); });
    // Twenty seconds are the grumkin's way, and about two more pass until the loss shows.
    EXPECT_NEAR(TimeUntil(Pupil::HasLost), 20 + 2, 0.7);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, LevelAtFrameRate, Values(10, 30, 120), PrintToStringParamName());

TEST_F(LevelRun, AHitchAtAnyMomentOfATurnCostsNothing) {
    for (const int level : {ChoiceLevel, KeypadLevel}) {
        Enter(level);
        for (int turn = 0; turn < 6; ++turn) {
            pupil.AnswerRightly();
            Run(turn * 200ms);
            // One frame of two seconds comes 0, 200 and so on up to 1000 ms after a right answer.
            // Six turns leave one of the seven grumkins for the final win.
            FrameLoop::Step(2s);
        }
        pupil.Win();
    }
    // The capital S matters: "CompletedUnsuccessfully" does not contain "Successfully", so a loss
    // cannot match.
    EXPECT_THAT(EventsNamed("LevelCompleted"), AllOf(SizeIs(2), Each(EndsWith("Successfully, numberOfMistakes=0"))));
}

/// Asks for 1 + 1, 2 + 1 and so on, and fails whenever it is told to.
class FailingTable final : public IProblemGeneratorConfig {
public:
    // Generators hold a reference to this flag, so a change also reaches those already created.
    // The table must therefore outlive them.
    bool isFailing = false;

    std::unique_ptr<ProblemGenerator> CreateProblemGeneratorFor(const LevelId&) const override {
        return std::make_unique<Generator>(isFailing);
    }

private:
    struct Generator final : ProblemGenerator {
        static constexpr std::array Types{ArithmeticProblemType::Default};

        // The parameter hides the member of the same name, so the initializer binds the member to
        // the caller's flag and not to itself.
        explicit Generator(const bool& isFailing) : ProblemGenerator(Types.front(), Types), isFailing(isFailing) {}

        ComplexArithmeticProblem GenerateProblem() override {
            using namespace LatexSymbols;
            // Failing comes before the term is raised, so a failed request skips no problem.
            if (isFailing)
                throw InvalidOperationError("Out of problems.");
            ++term;
            // With term 1 this asks 1 + 1, expects "2" and offers 2 as the right choice beside 97,
            // 98 and 99. The choices stay distinct as long as the sum is below 97.
            return {Question(ConvertProblemToLatex(term, 1, ArithmeticOperation::Addition)),
                    std::to_string(term + 1),
                    {{Formula(term + 1), true}, {Formula(97)}, {Formula(98)}, {Formula(99)}}};
        }

        const bool& isFailing;
        int term = 0;
    };
};

class GeneratorFailure : public LevelTest {
protected:
    GeneratorFailure() {
        // The boot comes first, because the section's entry in the catalogue is changed next.
        // Enter then finds a running game and does not boot again.
        Boot();
        Catalogue::Get<SectionAsset>("Section.Addition20")->problemGeneratorConfig = table;
    }

    std::shared_ptr<FailingTable> table = std::make_shared<FailingTable>();
};

TEST_F(GeneratorFailure, AsksTheLastProblemAgainAndCountsNoAnswerByItself) {
    Begin(ChoiceLevel);
    const std::string problem = Pupil::Problem();
    // The first problem is already up, so the failure strikes when the next one is requested.
    table->isFailing = true;
    pupil.AnswerRightly();
    Run(10s);

    // One grumkin fell to the right answer. Ten seconds with the old problem shown again must
    // neither count that answer twice nor defeat another.
    EXPECT_EQ(TextOf("GrumkinsLeft"), "6");
    EXPECT_EQ(Pupil::Problem(), problem);
    EXPECT_THAT(log.Messages(), Contains(HasSubstr("Out of problems.")));

    table->isFailing = false;
    pupil.Win();
    EXPECT_THAT(EventsNamed("LevelCompleted"), ElementsAre(EndsWith("numberOfMistakes=0")));
}

TEST_F(GeneratorFailure, WithNoProblemAtAllLeadsBackToTheMap) {
    table->isFailing = true;
    Enter(ChoiceLevel);
    WaitForScene(Content::Keys::LevelsMap);

    EXPECT_THAT(log.Messages(), Contains(HasSubstr("Out of problems.")));
    EXPECT_THAT(EventsNamed("LevelCompleted"), IsEmpty());
}

} // namespace
} // namespace Testing
