/*
 * Drives the dialog in which a developer picks the next monster and its animation, from the
 * spawner's request to the monster on the field. The tests switch the dialog on, set up a spawner
 * for nine monsters, and restart it to make the dialog appear. What was sent is kept as encrypted
 * JSON under ChoiceKey, and the tests read or overwrite that text to check what the next dialog
 * offers.
 */
#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "game/App/DevSettings/DevelopmentSettings.h"
#include "game/Scenes/Level/Dialogs/LevelGrumkinSelectionDialog/LevelGrumkinSelectionDialog.h"
#include "tests/game/Field/FieldTest.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::Player::StoredSettingsUtility;
using Ondrel::KeltorMath::LevelGrumkinSelectionDialog;

class GrumkinSelectionTest : public FieldTest {
protected:
    static constexpr const char* ChoiceKey = "Development_Field_SelectedGrumkinInfo";
    static constexpr const char* Send = "dev.next-grumkin.send";

    // Configure comes before Enter, so that the scene starts with the release type in place. The
    // type is pasted into the JSON as it is, so it must need no escaping.
    void EnterWithSwitchOn(const std::string& releaseType = "PreRelease") {
        Configure(R"({"releaseType": ")" + releaseType + R"("})");
        Enter();
        Ondrel::DevelopmentSettings::SetLevelGrumkinSelectionEnabled(true);
        SetUpSpawner(9);
    }

    LevelGrumkinSelectionDialog& Open() {
        field.spawner->RestartSpawningEnemies();
        Settle();
        return Find<LevelGrumkinSelectionDialog>();
    }

    /// Opens the dialog, and closes it again.
    std::string OfferedChoice() {
        // Both texts are copied before the tap, and the dialog is not used after it.
        const auto& dialog = Open();
        const std::string choice = dialog.typeDropdown->SelectedText() + " " + dialog.animationDropdown->SelectedText();
        Tap("close");
        Settle();
        return choice;
    }
};

TEST_F(GrumkinSelectionTest, SpawnsWhatWasChosenAndRemembersItForTheScene) {
    EnterWithSwitchOn();
    LevelGrumkinSelectionDialog& dialog = Open();
    Choose(*dialog.animationDropdown, "sleepwalk");
    // Another type brings its own list of animations, so the earlier choice of sleepwalk gives way
    // to stalk.
    Choose(*dialog.typeDropdown, "Stilter");
    EXPECT_EQ(dialog.animationDropdown->SelectedText(), "stalk");
    Choose(*dialog.animationDropdown, "sneak");

    // The tick that comes while the dialog is open is lost.
    Run(16s);
    EXPECT_EQ(ActiveComponents<LevelGrumkinSelectionDialog>().size(), 1);
    Tap(Send);
    Settle();
    ASSERT_EQ(Enemies().size(), 1);
    EXPECT_EQ(Enemies()[0]->Name(), "Stilter");
    EXPECT_EQ(FigureOf(*Enemies()[0]).GetState().Current(10)->Clip().name, "sneak-slow");
    EXPECT_TRUE(ActiveComponents<LevelGrumkinSelectionDialog>().empty());
    // Parsed before comparing, so that spacing and the order of keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(ReadEncryptedText(ChoiceKey, "")),
              nlohmann::json::parse(R"({"SelectedGrumkinIndex":3,"SelectedAnimationIndex":1})"));

    EXPECT_EQ(OfferedChoice(), "Stilter sneak");
    // Closing without sending still lets a monster come, which makes two.
    EXPECT_EQ(Enemies().size(), 2);
    Enter(Phone, "Elsewhere");
    SetUpSpawner(9);
    EXPECT_EQ(OfferedChoice(), "Boulder stomp");
}

TEST_F(GrumkinSelectionTest, AStoredChoiceThatMakesNoSenseSelectsAValidEntry) {
    EnterWithSwitchOn();
    // Indices that are too high end at Jelly bounce and negative ones at Boulder stomp. A missing
    // animation index leaves the stored type in force.
    for (const auto& [stored, offered] :
         {std::pair{R"({"SelectedGrumkinIndex":40,"SelectedAnimationIndex":7})", "Jelly bounce"},
          {R"({"SelectedGrumkinIndex":-3,"SelectedAnimationIndex":-1})", "Boulder stomp"},
          {R"({"SelectedGrumkinIndex":1})", "Fuzzball march"},
          {R"({"SelectedGrumkinIndex":"two"})", "Boulder stomp"},
          {"not JSON", "Boulder stomp"}}) {
        WriteEncryptedText(ChoiceKey, stored);
        EXPECT_EQ(OfferedChoice(), offered) << stored;
    }
}

TEST_F(GrumkinSelectionTest, LeavingTheSceneWhileItIsOpenSpawnsNothing) {
    EnterWithSwitchOn();
    Open();
    Enter(Phone, "Elsewhere");
    // Gives a spawn that was still waiting for the dialog time to show itself.
    Settle();
    EXPECT_TRUE(ActiveComponents<Monster>().empty());
}

TEST_F(GrumkinSelectionTest, AProductionBuildNeverAsks) {
    EnterWithSwitchOn("Production");
    field.spawner->StartSpawningEnemies();
    EXPECT_EQ(Enemies().size(), 1);
}

} // namespace
} // namespace Testing
