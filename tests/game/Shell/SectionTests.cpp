/*
 * Checks how a section restores, advances and saves its progress, how the game state holds
 * sections, and what each level table answers for a level number. Most progress tests load a
 * section on its own, without booting the game. Tests of the release type and the curriculum boot
 * it, because they depend on the configuration or on the sections the game builds. The last test
 * covers how a screen is classed as phone or tablet.
 */
#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Device/Screen.h"
#include "game/App/DevSettings/DevelopmentSettings.h"
#include "game/App/State/GameSettings.h"
#include "game/Configuration/Sections/LevelsConfigs.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Game/GameTest.h"

#include <climits>

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::KeltorMath;
using namespace testing;
using enum Problems::InputMode;

class SectionTest : public GameTest {
public:
    // The asset is given just an id, so the number of levels and the rest keep their defaults. The
    // caller owns the section.
    static std::unique_ptr<Section> Load(const std::string& id = "Division") {
        return Section::Load(std::make_shared<SectionAsset>(SectionAsset{.id = id}));
    }

    /// The selected level and the one before it.
    static std::pair<int, int> Selection(const Section& section) {
        return {section.SelectedLevel().Value().Id().Id(), section.PrevioslySelectedLevelId().Value().Id()};
    }

    // The section name is the same for all tables, so the answer can depend on nothing but the
    // table and the level number.
    static GameMode ModeOf(const ISectionLevelsConfig& table, int level) {
        return table.GetGameModeFor(LevelId(SectionId{"Any"}, level));
    }
};

TEST_F(SectionTest, WhateverCountIsStoredALevelOfTheSectionIsSelected) {
    // The selected level is the stored count plus one, kept within 1 to 60: 12 gives 13, while 60
    // and 61 give 60 and -5 gives 1. INT_MAX is there because adding one to it before limiting it
    // would overflow.
    for (const auto& [count, selected] : {std::pair{0, 1}, {12, 13}, {60, 60}, {61, 60}, {INT_MAX, 60}, {-5, 1}}) {
        StoreProgress("Division", count);
        const auto section = Load();
        EXPECT_THAT(Selection(*section), Pair(selected, 1)) << count;
        // Just the exact count of 60 means that all is completed. For 61 and INT_MAX level 60 is
        // selected too, yet the section does not count as completed.
        EXPECT_EQ(section->IsAllLevelsCompleted(), count == 60) << count;
    }
}

TEST_F(SectionTest, AWinIsSavedAtOnceAndNeverLowersTheCount) {
    const auto section = Load();
    section->SelectLevel({*section, 7});
    section->MarkCurrentLevelAsCompleted();
    // Level 5 is won after level 7, so this win lies below the count already reached.
    section->SelectLevel({*section, 5});
    section->MarkCurrentLevelAsCompleted();

    // Winning level 5 moves the selection on to 6 and makes 5 the previous level, whatever the
    // count is.
    EXPECT_THAT(Selection(*section), Pair(6, 5));
    // No save is asked for between the win and the reopening. The text read back must hold 7, from
    // the first win, and not 5.
    device.ReopenStore();
    EXPECT_EQ(Ondrel::Player::StoredSettingsUtility::ReadEncryptedText("App.Sections.Division", ""),
              R"({"NumberOfCompletedLevels":7})");
}

TEST_F(SectionTest, WinningTheLastLevelKeepsThatVeryLevelSelected) {
    const auto section = Load();
    section->SelectLevel({*section, 60});
    // The status serves as a mark. After the win it must still be there, which shows that the
    // section kept this level, as there is no level 61 to move on to.
    section->SelectedLevel().Value().Status().SetValue(LevelStatus::Running);

    section->MarkCurrentLevelAsCompleted();

    EXPECT_TRUE(section->IsAllLevelsCompleted());
    EXPECT_EQ(section->SelectedLevel().Value().Status().Value(), LevelStatus::Running);
}

TEST_F(SectionTest, TheGameStateRefusesNoSectionsTwinsAndUnknownIds) {
    // Builds one section for each id, in the order given, and hands their ownership to the state.
    // The constructor does the checking, so the exceptions expected below come out of this call.
    const auto stateOf = [](std::initializer_list<const char*> ids) {
        std::vector<std::unique_ptr<Section>> sections;
        std::ranges::transform(ids, std::back_inserter(sections), Load);
        return Ondrel::MirrowfenGame::GameState(std::move(sections));
    };
    EXPECT_THROW(stateOf({}), InvalidOperationError);
    EXPECT_RAISES(stateOf({"A", "B", "A"}), ArgumentError, "'A'");

    // B is given first and is selected at the start, so the selection follows the given order and
    // not the alphabet. The refused id must leave it unchanged.
    auto state = stateOf({"B", "A"});
    EXPECT_THROW(state.SelectSection({"C"}), KeyNotFoundError);
    EXPECT_EQ(state.SelectedSection().Value()->Id().id, "B");
}

TEST_F(SectionTest, TheLevelTablesFollowTheirDesign) {
    // The values are the number of monsters, a time that is 20 s in most rows, the spawn delay and
    // the input mode.
    EXPECT_EQ(ModeOf(AdditionTo20LevelsConfig(), 5), (GameMode{7, 20s, 20s, Choice}));
    EXPECT_EQ(ModeOf(AdditionTo20LevelsConfig(), 22), (GameMode{10, 20s, 20s, Input}));
    EXPECT_EQ(ModeOf(AdditionTo20LevelsConfig(), 27), (GameMode{10, 20s, 15s, Choice}));
    EXPECT_EQ(ModeOf(MixedTo1000LevelsConfig(), 1), (GameMode{7, 20s, 18s, Choice}));
    EXPECT_EQ(ModeOf(MixedTo1000LevelsConfig(), 55), (GameMode{10, 20s, 15s, Choice}));
    EXPECT_EQ(ModeOf(MixedTo1000LevelsConfig(), 58), (GameMode{10, 20s, 20s, Input}));
    // This table accepts levels 1 to 60, so 0 and 61 are the nearest numbers it must refuse.
    EXPECT_THROW(ModeOf(FractionLevelsConfig(), 0), ArgumentOutOfRangeError);
    EXPECT_THROW(ModeOf(FractionLevelsConfig(), 61), ArgumentOutOfRangeError);

    // The base table gives an answer even for 0 and -1 where the fraction table throws. Code that
    // relies on an exception for a bad level cannot count on it here.
    EXPECT_EQ(ModeOf(BaseSectionLevelsConfig(), 0), (GameMode{10, 15s, 9s, Input}));
    EXPECT_EQ(ModeOf(BaseSectionLevelsConfig(), 4), (GameMode{7, 15s, 10s, Choice}));
    EXPECT_EQ(ModeOf(BaseSectionLevelsConfig(), -1), (GameMode{10, 20s, 15s, Choice}));
}

/// Every level of every section's table, written as the designers lay a section out: one letter a level, from level
/// 1 to 60. The letter gives the spawn delay (a: 20 s, b: 15 s, c: 18 s), and a capital means the keypad.
TEST_F(SectionTest, EveryLevelOfEverySectionIsAsDesigned) {
    // Each design is two literals of 30 letters that the compiler joins. Level n is the letter at
    // index n - 1, so a letter added or lost shifts all the levels after it.
    const std::pair<std::shared_ptr<const ISectionLevelsConfig>, std::string_view> sections[] = {
        {std::make_shared<AdditionTo20LevelsConfig>(), "aaAaaaaaaAaaAaaAaAaAaAbbbbbbbb"
                                                       "aaAaaAaAaaaAaaaAaaaaaaaaaaaAaA"},
        {std::make_shared<AdditionTo100LearningLevelsConfig>(), "aaaAaAaaaAaAaaaAaAaaaAaaAaaaAa"
                                                                "aAaaaAaaAaaaAaaAaaaAaaAaaaAaaA"},
        {std::make_shared<AdditionTo100PracticeLevelsConfig>(), "aaaAaaaAaaAaaAaaAaaAbbbbaaAaaA"
                                                                "aaAbbbaaaaaaaaaaaaaaaaaaaaaAaA"},
        {std::make_shared<SubtractionTo20LevelsConfig>(), "aaAaaAaaAaaaaaAaaAaaAaAaAaAbbb"
                                                          "bbbbbbaaAaaAaAaAaaaaaaaaaaaAaA"},
        {std::make_shared<SubtractionTo100LearningLevelsConfig>(), "aaaAaAaaaAaAaaaAaAaaaAaAaaaAaA"
                                                                   "aaaAaAaaaAaAaaaAaAaaaAaAaaaAaA"},
        {std::make_shared<SubtractionTo100PracticeLevelsConfig>(), "aaaAaaaAaaAaaAaaAaaAaAbbbbbaaA"
                                                                   "aaAaaAbbbbaaaaaaaaaaaaaaaaaAaA"},
        {std::make_shared<MultiplicationLearningLevelsConfig>(), "aAaaAaaaaAaaAaaaaAaaAaaaAaaAaa"
                                                                 "aAaaAaaaAaaAaaaAaaAaaaAaaAaaaA"},
        {std::make_shared<MultiplicationPracticeLevelsConfig>(), "aaAaaAaaAaaAaaAaAaAaAbbbbbaaAa"
                                                                 "aAaaAbbbbbaaaaabbbbbaAaAaAaAaA"},
        {std::make_shared<DivisionLevelsConfig>(), "aaAaaAaaAaaAaaAaAaAaAbbbbbaaAa"
                                                   "AbbbaaAaAbbbaaaaabbbbaaaaaaAaA"},
        {std::make_shared<ExponentiationLevelsConfig>(), "aaaaaaaaAaaAaaaaaaaAaaAaaAaaAa"
                                                         "aAaaAaaaaaaAaaAaaAaaAaaaaaaAaA"},
        {std::make_shared<FractionLevelsConfig>(), "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                                   "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {std::make_shared<MixedTo20LevelsConfig>(), "aaAaaAaAbbbbbbaaAaaAaaAbbbbbaa"
                                                    "AaaAaaAaaaaaaaaaaaaaaaaaaaaAaA"},
        {std::make_shared<MixedTo100_1LevelsConfig>(), "aaAaaAaaAbbbbbbaaAaaAbbbbaaAaa"
                                                       "AaaAaaAaaAaaAaaaaaaaaaaaaaaAaA"},
        {std::make_shared<MixedTo100_2LevelsConfig>(), "aaaaaaaAaaAaAaAbbbbbaaAaaAaAaA"
                                                       "aaAaAaaAaaAaaaAaaAaaaaaaaaaAaA"},
        {std::make_shared<MixedTo1000LevelsConfig>(), "cccAbcccAbcccAbcccAbcccAbcccbc"
                                                      "ccbcccAbcccAbccAbccAbccAbaaAaA"},
    };
    // Looked up with at(), so a letter outside a, b and c throws instead of passing as a delay of
    // zero.
    const std::map<char, std::chrono::seconds> delays{{'a', 20s}, {'b', 15s}, {'c', 18s}};

    for (const auto& [table, design] : sections) {
        const ISectionLevelsConfig& levels = *table;
        // Stops the test before the loop could read past the end of a design that is too short.
        ASSERT_EQ(design.size(), 60U);
        for (int level = 1; level <= 60; ++level) {
            const char letter = design[level - 1];
            // Levels 1 to 5 have 7 monsters, later ones 10. Level 23 of the first table has the
            // letter b at index 22, which gives 10 monsters, 20 s, a 15 s delay and Choice.
            const GameMode designed{level <= 5 ? 7 : 10, 20s, delays.at(static_cast<char>(std::tolower(letter))),
                                    std::isupper(letter) != 0 ? Input : Choice};
            // The reference has a polymorphic type, so typeid names the actual table in the
            // message and not the interface.
            EXPECT_EQ(ModeOf(levels, level), designed) << typeid(levels).name() << ", level " << level;
        }
    }
}

TEST_F(SectionTest, TheOneMonsterSwitchWorksOnlyOutsideProduction) {
    // Set before both runs, so the difference between them comes from the release type alone.
    Ondrel::DevelopmentSettings::SetOneGrumkinPerLevelEnabled(true);
    PlayEarlierRun([&] {
        Boot();
        EXPECT_EQ(ModeOf(DivisionLevelsConfig(), 6).numberOfMonsters, 10);
    });

    Configure(R"({"releaseType": "PreRelease"})");
    Boot();
    // Only the number of monsters changes from 10 to 1. The times and the keypad are those of
    // level 6 in the Division design.
    EXPECT_EQ(ModeOf(DivisionLevelsConfig(), 6), (GameMode{1, 20s, 20s, Input}));
}

TEST_F(SectionTest, EverySectionOfTheCurriculumIsInTheGameWithScenesThatExist) {
    Boot();

    // Equal sizes, together with the lookup of each id below, show that the game has no section
    // beyond those of the curriculum.
    EXPECT_EQ(TheGame().State().Sections().size(), Problems::Curriculum::Sections().size());
    for (const auto& [id, generators] : Problems::Curriculum::Sections()) {
        const SectionAsset& asset = SectionNamed(id.id).Config();
        EXPECT_EQ(asset.problemGeneratorConfig, generators);
        EXPECT_THAT(asset.mapTitle.Text(), Not(HasSubstr("section.")));
        EXPECT_THAT(asset.levels, SizeIs(asset.numberOfLevels));
        // A scene must be found in exactly one place, so a missing one and a doubled one both
        // fail. The assertion ends the test at the first such scene.
        for (const Ondrel::AssetReferenceScene& scene : asset.levels)
            ASSERT_THAT(Catalogue::Locate(scene.key), SizeIs(1)) << scene.key;
    }
}

TEST_F(SectionTest, ATabletsScreenIsBothLargeAndSquarish) {
    using enum Ondrel::MirrowfenGame::DeviceScreenType;
    // The values are width, height and dots per inch. At 320 dots, 1280 by 800 is about 4.7 inches
    // diagonally, so too small, while 1770 by 1000 at 96 is large but too slim, at a ratio of
    // 1.77. The last screen shows that portrait counts as well and that a density of 0 still gets
    // an answer.
    const std::pair<Screen, Ondrel::MirrowfenGame::DeviceScreenType> screens[] = {
        {{2048, 1536, 264}, Tablet}, {{2400, 1080, 400}, Phone}, {{1280, 800, 320}, Phone},
        {{1770, 1000, 96}, Phone},   {{768, 1024, 0}, Tablet},
    };
    for (const auto& [screen, type] : screens) {
        Screen::Current() = screen;
        EXPECT_EQ(Ondrel::MirrowfenGame::GameSettings::App::GetDeviceScreenType(), type) << screen.width;
    }
}

} // namespace
} // namespace Testing
