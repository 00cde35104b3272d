/*
 * Plays levels up to an open question, pauses there by button or by calling the running state
 * directly, and checks what is held and what comes back. The cases share the pupil and the frame
 * time of their base class.
 */
#include "game/Levels/Math/Components/Shooter/LevelEnemySpawner.h"
#include "game/Levels/Math/Components/UI/Display/ProblemDisplay.h"
#include "tests/game/Level/LevelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Ondrel::KeltorMath::Problems::ProblemDisplay;
using namespace testing;

using Pause = LevelTest;

TEST_F(Pause, HidesTheProblemAndHoldsEverythingUntilResumed) {
    Begin(KeypadLevel);
    EXPECT_FALSE(Sees("PausePanel"));
    pupil.Type("99");
    const Transform& grumkin =
        Find<Ondrel::KeltorMath::Problems::LevelEnemySpawner>().Enemies().front()->GetTransform();
    Tap("pause");
    Settle();
    const Vector3 place = grumkin.Position();
    // Thirty seconds outlast the twenty a grumkin needs to arrive, so one that was not held would
    // have left its place.
    Run(30s);

    EXPECT_FALSE(Sees("Problem"));
    EXPECT_FALSE(Sees("pause"));
    EXPECT_EQ(grumkin.Position(), place);

    Tap("pause.resume");
    Settle();
    EXPECT_FALSE(Sees("PausePanel"));
    EXPECT_THAT(Pupil::Problem(), EndsWith(ProblemDisplay::TypedAnswerColor("99") + R"(\))"));
    // The number that was left standing is still judged.
    RunUntil(std::not_fn(Pupil::CanAnswer), 4s);
}

TEST_F(Pause, AFingerThatWasAlreadyOnAnAnswerGivesNone) {
    Begin(ChoiceLevel);
    const std::string problem = Pupil::Problem();
    Hand otherFinger([this] { Step(); });
    otherFinger.pointerId = 1;
    // The second pointer is down before the pause and lifted while the panel is up. If that
    // release counted as a tap, the problem would change.
    otherFinger.PressAt(*PointOn(See("Answer1")));
    Tap("pause");
    otherFinger.Release();
    Tap("pause.resume");
    Settle();

    EXPECT_EQ(Pupil::Problem(), problem);
    EXPECT_TRUE(Pupil::CanAnswer());
}

TEST_F(Pause, RestartBeginsTheLevelAnewAndRunning) {
    Begin(ChoiceLevel);
    pupil.AnswerRightly();
    Tap("pause");
    Tap("level.again");
    See("Count");

    EXPECT_EQ(TextOf("GrumkinsLeft"), "7");
    EXPECT_FALSE(Sees("PausePanel"));
    pupil.Win();
}

TEST_F(Pause, ThePanelEndsAsTheFlagAsksHoweverQuicklyThatChanges) {
    frameTime = 20ms;
    Begin(ChoiceLevel);
    auto& running = TheGame().RunningState();
    // The flag flips after 0 to 13 frames of 20 ms, up to 260 ms apart, so that the changes catch
    // the panel at different points of its opening and closing.
    for (int frames = 0; frames < 14; ++frames) {
        SCOPED_TRACE(frames);
        running.PauseGame();
        Step(frames);
        running.ResumeGame();
        Step(frames);
        running.PauseGame();
        Settle();
        EXPECT_TRUE(IsReachable(See("pause.resume")));
        // A scale of 1 shows that an interrupted closing has not left the window shrunken.
        EXPECT_EQ(See("Window").GetTransform().LocalScale().x, 1);

        running.ResumeGame();
        Settle();
        EXPECT_TRUE(IsReachable(See("pause")));
    }
}

} // namespace
} // namespace Testing
