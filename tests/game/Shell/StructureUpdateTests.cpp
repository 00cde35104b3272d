/*
 * Checks what happens to players who come from the old layout of sections: their progress is
 * carried over, the news is shown, and a reset can be made once. Old saves are written straight
 * into the store before the boot, and the boot converts them. Tests that need several starts put
 * the earlier ones into PlayEarlierRun, so that just the store links one run with the next.
 */
#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "content/Update/StructureUpdate.h"
#include "game/App/State/GameSettings.h"
#include "game/App/State/GameUpdateState.h"
#include "game/Scenes/GameUpdateDialogs/ResetProgress.h"
#include "tests/support/Game/GameTest.h"

#include <fmt/core.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;

class StructureUpdateTest : public GameTest {
public:
    using Counts = std::map<std::string, int>;

    // Done before the boot of each test, so that it is not handled as a first installation.
    StructureUpdateTest() { Ondrel::MirrowfenGame::GameSettings::App::SetIsNewInstall(false); }

    static void StoreOld(const std::string& id, int normal, int hardcore, int nightmare) {
        // The key must keep this spelling, which differs from the one in the new saves: old counts
        // are found under it. The doubled braces are how fmt writes a single one.
        const auto state = [](int count) { return fmt::format(R"({{"NumberOfCompoletedLevels":{}}})", count); };
        Ondrel::Player::StoredSettingsUtility::WriteEncryptedText(
            "App.Sections." + id,
            fmt::format(R"({{"SelectedComplexity":1,"NormalState":{},"HardcoreState":{},"NightmareState":{}}})",
                        state(normal), state(hardcore), state(nightmare)));
    }

    /// Of the sections that have any.
    static Counts Progress() {
        Counts counts;
        for (const auto* section : TheGame().State().Sections())
            if (section->NumberOfCompletedLevels() != 0)
                counts[section->Id().id] = section->NumberOfCompletedLevels();
        return counts;
    }

    static int SelectedIn(const std::string& id) { return SectionNamed(id).SelectedLevel().Value().Id().Id(); }
};

// An old count of 10 becomes 60, a full section, and smaller counts are kept. Subtraction with 2,
// 5 and 10 gives Subtraction20 the larger of the first two, 5, and the practice section the
// second, also 5. Division takes its 10 from the third count. Equations has no successor and is
// dropped.
TEST_F(StructureUpdateTest, OldProgressGoesToTheSectionsThatTookItsPlace) {
    StoreOld("Addition", 10, 3, 9);
    StoreOld("Subtraction", 2, 5, 10);
    StoreOld("Multiplication", 4, 7, 0);
    StoreOld("Division", 1, 2, 10);
    StoreOld("Powers", 0, 0, 6);
    StoreOld("Mixed", 1, 10, 2);
    StoreOld("Equations", 10, 10, 10);

    Boot();

    EXPECT_EQ(Progress(), (Counts{{"Addition20", 60},
                                  {"Addition100.Practice", 3},
                                  {"Subtraction20", 5},
                                  {"Subtraction100.Practice", 5},
                                  {"Multiplication100.Practice", 7},
                                  {"Division", 60},
                                  {"Powers", 6},
                                  {"Mixed20", 60},
                                  {"Mixed100.1", 60},
                                  {"Mixed100.2", 60},
                                  {"Mixed1000", 2}}));
    // Seven levels done select level 8, but a section that was filled by the update starts again
    // at level 1 and not at 60.
    EXPECT_EQ(SelectedIn("Multiplication100.Practice"), 8);
    EXPECT_EQ(SelectedIn("Addition20"), 1);
}

TEST_F(StructureUpdateTest, TheNewsIsShownUntilItHasBeenAnsweredAndAfterwardsOnRequest) {
    PlayEarlierRun([&] {
        Boot();
        See("UpdateDialog");
        // Leaves without answering, so the dialog has to be there again for the tap in the second
        // run.
        Quit();
    });
    PlayEarlierRun([&] {
        Boot();
        Tap("update.play");
        Settle();
        Quit();
    });

    Boot();
    Settle();
    EXPECT_FALSE(Sees("UpdateDialog"));

    Tap("bell");
    See("UpdateDialog");
}

TEST_F(StructureUpdateTest, TheResetNeedsAConfirmationWorksOnceAndIsNotUndoneByTheOldSave) {
    StoreOld("Addition", 4, 0, 0);
    Catalogue::AddScene("Reset", [](SceneObject& root) { Content::AddResetButton(Content::Kit::Screen(root)); });
    PlayEarlierRun([&] {
        Boot();
        Await(TheGame().Navigation().GoTo(Ondrel::AssetReferenceScene("Reset"), 0s, true));

        Tap("reset.open");
        // Declining must leave the progress as it was and the button usable for a second try.
        Tap("reset.keep");
        Settle();
        EXPECT_EQ(Progress(), (Counts{{"Addition20", 4}}));

        Tap("reset.open");
        Tap("reset.confirm");
        Run(2s);
        EXPECT_THAT(Progress(), IsEmpty());
        EXPECT_EQ(SelectedIn("Addition20"), 1);
        EXPECT_EQ(SceneName(), "Reset");
        EXPECT_FALSE(Sees("reset.open"));
        // Progress made after the reset. It shows in the next run whether anything was wiped
        // again.
        SectionNamed("Powers").MarkCurrentLevelAsCompleted();
    });

    Boot();
    // Calls the reset directly, as its button is gone by now. It must do nothing the second time,
    // so Powers keeps its level, and the old save of Addition must not be carried over again.
    Await(Ondrel::KeltorMath::ResetProgressConfirmationDialogManager::ResetProgress());

    EXPECT_EQ(Progress(), (Counts{{"Powers", 1}}));
    EXPECT_FALSE(Sees("bell"));
}

} // namespace
} // namespace Testing
