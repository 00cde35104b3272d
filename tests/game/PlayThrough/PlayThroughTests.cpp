/*
 * Plays a whole curriculum section through the game's own screens, one test run per section that
 * the curriculum lists. The fixture's helpers chain: the section's tile is scrolled to and tapped,
 * and WinLevel comes back to the level map so that the next level can be tapped. An earlier run
 * wins the levels and sees the medal appear, then a second boot checks that the progress outlived
 * that run.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"
#include "game/Scenes/SectionsList/Components/SectionsListItem.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Game/Pupil.h"

#include <fmt/core.h>

namespace Testing {
namespace {

using namespace Engine;

constexpr int NumberOfLevels = 60;

class PlayThrough : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Few, long frames keep sixty levels cheap.
    PlayThrough() { frameTime = 200ms; }

    static const std::string& SectionName() { return GetParam(); }

    // The list settles before its active tiles are searched, and the matching one is brought into
    // view before See looks for the section's name.
    SceneObject& ScrollToTile() {
        Settle();
        for (auto* tile : ActiveComponents<Ondrel::UI::SectionsListItem>())
            if (tile->sectionAsset->id == SectionName())
                ScrollIntoView(*tile);
        return See(SectionName());
    }

    bool TileHasMedal() { return IsVisible(ScrollToTile().FindInParents<Ondrel::UI::SectionsListItem>()->medalImage); }

    void WinLevel(int level) {
        SCOPED_TRACE(fmt::format("Level {}", level));
        Tap(fmt::format("Level_{}", level));
        Pupil(*this).Win();
        Tap("level.next");
        WaitForScene(Content::Keys::LevelsMap);
        Settle();
        // The rating prompt is optional, so it is dismissed just when it shows, leaving the map
        // free for the next tap.
        if (Sees("rating.later"))
            Tap("rating.later");
    }
};

TEST_P(PlayThrough, WinsEveryLevelByTapsAndKeepsTheMedal) {
    PlayEarlierRun([this] {
        Boot();
        EXPECT_FALSE(TileHasMedal());
        Tap(SectionName());
        for (int level = 1; level <= NumberOfLevels; ++level)
            WinLevel(level);
        Tap("back");
        WaitForScene(Content::Keys::Home);
        EXPECT_TRUE(TileHasMedal());
        EXPECT_THAT(log.Messages(), Not(Contains(testing::StartsWith("Report exception"))));
    });

    Boot();
    EXPECT_EQ(SectionNamed(SectionName()).NumberOfCompletedLevels(), NumberOfLevels);
    EXPECT_TRUE(TileHasMedal());
}

std::vector<std::string> SectionNames() {
    std::vector<std::string> names;
    for (const auto& entry : Ondrel::KeltorMath::Problems::Curriculum::Sections())
        names.push_back(entry.sectionId.id);
    return names;
}

std::string NameOfTest(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    // GoogleTest names may hold letters, digits and underscores, so Mixed100.1 becomes Mixed100_1.
    std::ranges::replace(name, '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Section, PlayThrough, testing::ValuesIn(SectionNames()), NameOfTest);

} // namespace
} // namespace Testing
