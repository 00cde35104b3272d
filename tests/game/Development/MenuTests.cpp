/*
 * Covers the development menu: its readouts, the stored switches, the buttons for progress, wiping
 * and ratings, and its absence from a production build. Tests tap the menu and then look at the
 * state behind it, such as the key-value store, the sections' progress or the recorded events.
 * Several prepare stored values before the game starts, because the menu and the levels pick them
 * up from there. What the switches do is tried in a real level, with a pupil who answers.
 */
#include "engine/Device/Application.h"
#include "engine/Hosted/CrashReporting.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/UI/Controls/Toggle.h"
#include "game/App/DevSettings/DevelopmentSettings.h"
#include "game/App/Rating/RateUsUserPreferences.h"
#include "game/App/State/GameSettings.h"
#include "tests/game/Development/DevelopmentTest.h"
#include "tests/support/Game/Pupil.h"

namespace {

using namespace Engine;
using testing::AllOf, testing::Contains, testing::HasSubstr, testing::StartsWith;
using Testing::Pupil, Testing::VisibleTexts;
namespace DevelopmentSettings = Ondrel::DevelopmentSettings;
namespace Keys = Content::Keys;

class DevelopmentMenu : public Testing::DevelopmentTest {
public:
    // Finishing everything leaves the last level selected, 60 of 60, and clearing everything
    // leaves the first, 0 and 1.
    static void ExpectEverySectionAt(int completedLevels, int selectedLevel) {
        for (const auto* section : TheGame().State().Sections()) {
            SCOPED_TRACE(section->Id().id);
            EXPECT_EQ(section->NumberOfCompletedLevels(), completedLevels);
            EXPECT_EQ(section->SelectedLevel().Value().Id().Id(), selectedLevel);
        }
    }
};

TEST_F(DevelopmentMenu, ShowsTheInstallIdAndTheRemoteSettingsAndLeadsBackHome) {
    OpenMenu();
    EXPECT_THAT(VisibleTexts(), Contains(Await(CrashReporting::GetInstallId()).value().ToString()));

    Follow("dev.remote.title", Keys::RemoteSettings);
    EXPECT_THAT(VisibleTexts(),
                Contains(AllOf(StartsWith("EnvironmentId: "), HasSubstr("BetaTesters.NumberOfLevelsToShowAfter: 7"))));

    GoBackToMenu();
    Follow("back", Keys::Home);
}

TEST_F(DevelopmentMenu, SwitchesShowWhatIsStoredAndWriteEveryChange) {
    // One switch is stored as on and the other left untouched, so both positions are seen when the
    // menu opens.
    DevelopmentSettings::SetLevelGrumkinSelectionEnabled(true);
    OpenMenu();
    EXPECT_FALSE(See("dev.menu.oneGrumkin").FindInParents<UI::Toggle>()->IsOn());
    EXPECT_TRUE(See("dev.menu.chooseGrumkins").FindInParents<UI::Toggle>()->IsOn());
    // The fallback of -1 tells a stored "off" from a missing value. Getting 0 shows that opening
    // the menu has already written the switch that nobody set.
    EXPECT_EQ(KeyValueStore::Current().GetInt("Development.OneGrumkinPerLevel", -1), 0);

    Tap("dev.menu.oneGrumkin");
    Tap("dev.menu.chooseGrumkins");
    EXPECT_TRUE(DevelopmentSettings::OneGrumkinPerLevelEnabled());
    EXPECT_FALSE(DevelopmentSettings::IsLevelGrumkinSelectionEnabled());
}

TEST_F(DevelopmentMenu, WithBothSwitchesOnALevelIsOneChosenGrumkin) {
    OpenMenu();
    Tap("dev.menu.oneGrumkin");
    Tap("dev.menu.chooseGrumkins");
    GoToLevel("Addition20", 1);
    // With the choice of Grumkins switched on, the next one has to be sent by hand before there is
    // a problem to answer.
    Tap("dev.next-grumkin.send");
    Settle();
    // A single right answer wins, as the level consists of one Grumkin.
    Pupil(*this).AnswerRightly();
    RunUntil(Pupil::HasWon, 10s);
}

TEST_F(DevelopmentMenu, AProductionBuildHasNoWayInAndIgnoresTheStoredSwitches) {
    // Replaces the `Editor` configuration from the fixture's constructor, so it has to come before
    // the game boots.
    Configure(R"({"releaseType": "Production"})");
    // Both switches are stored as on. If the build heeded them, the level would show the button
    // for sending and be won by the first answer.
    DevelopmentSettings::SetOneGrumkinPerLevelEnabled(true);
    DevelopmentSettings::SetLevelGrumkinSelectionEnabled(true);
    Boot();
    EXPECT_FALSE(Sees("wrench"));

    GoToLevel("Addition20", 1);
    Pupil(*this).AnswerRightly();
    // Two right answers do not win, so the level has its usual length.
    Pupil(*this).AnswerRightly();
    EXPECT_FALSE(Sees("dev.next-grumkin.send"));
    EXPECT_FALSE(Pupil::HasWon());
}

TEST_F(DevelopmentMenu, FinishesAndClearsAllLevels) {
    // Gives one section a different start, so that both buttons have to level out uneven progress.
    StoreProgress("Division", 7);
    OpenMenu();
    Tap("dev.menu.completeAll");
    ExpectEverySectionAt(60, 60);
    Tap("dev.menu.lockAll");
    ExpectEverySectionAt(0, 1);
}

TEST_F(DevelopmentMenu, WipingQuitsAndMakesTheNextStartAFirstOne) {
    // The wipe takes place in a run of its own, as it asks the application to quit. The rest of
    // the test is the next start, on whatever that run left in storage.
    PlayEarlierRun([this] {
        OpenMenu();
        Tap("dev.menu.completeAll");
        Tap("dev.menu.oneGrumkin");
        Tap("dev.menu.wipe");
        EXPECT_TRUE(Application::Current().IsQuitRequested());
    });
    // Asked before this run is launched, so the answer comes from what the wipe left behind.
    EXPECT_TRUE(Ondrel::MirrowfenGame::GameSettings::App::IsNewInstall());
    OpenMenu();
    ExpectEverySectionAt(0, 1);
    EXPECT_FALSE(DevelopmentSettings::OneGrumkinPerLevelEnabled());
}

TEST_F(DevelopmentMenu, AsksForRatingsAndForgetsThem) {
    namespace Stored = Ondrel::Areas::Rating::RateUsUserPreferences;
    // Matches a request of the given dialog type that names this menu as its origin, so requests
    // from elsewhere in the game do not count.
    const auto request = [](const char* dialogType) {
        return Contains(AllOf(StartsWith("RateUsRequested"), HasSubstr(dialogType), HasSubstr("DevSettingsMenu")));
    };
    OpenMenu();
    Tap("dev.menu.ownRating");
    Tap("rating.rate");
    // The rating is stored some time after the tap. Settling then gives the event time to be
    // recorded.
    RunUntil(Stored::WasRated);
    Settle();
    EXPECT_THAT(Events(), request("=Custom"));

    Tap("dev.menu.resetRating");
    EXPECT_FALSE(Stored::WasRated());

    Tap("dev.menu.storeRating");
    Settle();
    // The rating was reset just before, so this request is made as if the player had not rated
    // yet.
    EXPECT_THAT(Events(), request("=Native,"));
}

} // namespace
