/*
 * Checks the gate that lets only adults through by asking for a year of birth. The fixture boots
 * the game in its constructor; Challenge opens the panel and hands back a task that is still
 * pending, the tests type on the panel's keys, and the verdict arrives through the task, the
 * events and the history kept for each context.
 */
#include "content/ParentGate/ParentGate.h"
#include "game/App/UI/ParentGate/ParentGateScenesGuard.h"
#include "tests/support/Game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;

class ParentGateTest : public GameTest {
protected:
    ParentGateTest() { Boot(); }

    Task<bool> Challenge() const {
        using Vastrum::Zephrane::App::UI::ParentGateScenesGuard;
        const Task<bool> result =
            ParentGateScenesGuard::CreateAndChallengeUserOnce(Content::ParentGateTemplate(), "Shop");
        Settle();
        return result;
    }

    void TapDigits(std::string_view digits) {
        // Each key is found by its digit, so the text is tapped one character at a time.
        for (const char digit : digits)
            Tap(std::string_view(&digit, 1));
    }

    UI::Label& Display() const { return See("Year").Get<UI::Label>(); }
};

TEST_F(ParentGateTest, OnlyTheAgesFrom18To99PassAndEveryTimeIsAChallenge) {
    // The bounds fit a game year of 2026: 2008 makes 18 and 1927 makes 99, while 2009 makes 17,
    // 1926 makes 100 and 2050 lies ahead.
    const std::vector<std::pair<std::string, bool>> years{
        {"2008", true}, {"2009", false}, {"1927", true}, {"1926", false}, {"2050", false}};

    for (const auto& [year, passes] : years) {
        const Task<bool> result = Challenge();
        TapDigits(year);
        // A refused year leaves the panel open and the task pending, so it has to be closed before
        // the task can be awaited.
        if (!passes)
            Tap("close");

        EXPECT_EQ(Await(result), passes) << year;
        EXPECT_THAT(Events().back(), EndsWith(passes ? "context=Shop, status=Passed" : "context=Shop, status=Closed"));
        Step();
        EXPECT_FALSE(Scenes::Active().FindChild("ParentGatePanel"));
    }
}

TEST_F(ParentGateTest, AWrongYearTurnsRedAndCanBeCorrected) {
    const Task<bool> result = Challenge();
    EXPECT_FALSE(IsReachable(See("Addition20")));
    TapDigits("0");
    EXPECT_EQ(Display().Text(), "0---");
    Tap("backspace");
    EXPECT_EQ(Display().Text(), "----");
    EXPECT_FALSE(IsReachable(See("backspace")));

    // The leading zero gives way to the 2. Had it been kept, the four places would read 0200.
    TapDigits("02009");
    EXPECT_EQ(Display().Text(), "2009");
    EXPECT_EQ(Display().GetColor(), (Color{1, 0, 0}));
    // Once four wrong digits are in, the digit keys are locked until one is deleted.
    EXPECT_FALSE(IsReachable(See("1")));

    Tap("backspace");
    EXPECT_EQ(Display().Text(), "200-");
    EXPECT_EQ(Display().GetColor(), Color());
    TapDigits("1");
    EXPECT_TRUE(Await(result));
}

TEST_F(ParentGateTest, LeavingTheSceneCancelsTheChallengeWithoutAVerdict) {
    const Task<bool> result = Challenge();
    TapDigits("19");

    GoToMap("Addition20");

    EXPECT_EQ(result.Status(), TaskStatus::Cancelled);
    EXPECT_THAT(Events(), Contains(StartsWith("ParentGate")).Times(1));
}

TEST_F(ParentGateTest, ASceneTakesBackThePassOfItsOwnContextAndRecordsNoOther) {
    using namespace Vastrum::Zephrane::App::UI;
    const auto resetFor = [&](const char* context) {
        // The component acts within the next frame, so one step is needed before the history is
        // read.
        Scenes::Active().AddChild("Reset").Add<ResetParentGateStateForCurrentScene>().context = context;
        Step();
        return ParentGateScenesGuard::ChallengeUserHistory();
    };
    const Task<bool> result = Challenge();
    PassParentGate();
    ASSERT_TRUE(Await(result));

    // A context that was never challenged gets no entry, while the matching one below stays in the
    // history and turns to false.
    EXPECT_THAT(resetFor("Garden"), ElementsAre(Pair("Shop", true)));
    EXPECT_THAT(resetFor("Shop"), ElementsAre(Pair("Shop", false)));
}

} // namespace
} // namespace Testing
