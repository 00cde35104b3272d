#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"
#include "game/Scenes/SectionsList/Components/SectionsListItem.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Game/Pupil.h"

#include <fmt/core.h>

namespace Testing {
namespace {

using namespace Engine;
using Ondrel::KeltorMath::Problems::Curriculum::Entry;

constexpr int NumberOfLevels = 60;

class PlayThrough : public GameTest, public testing::WithParamInterface<Entry> {
protected:
    /// Few, long frames keep sixty levels cheap.
    PlayThrough() { frameTime = 200ms; }

    static const std::string& SectionName() { return GetParam().sectionId.id; }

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

std::string NameOfSection(const testing::TestParamInfo<Entry>& info) {
    std::string name = info.param.sectionId.id;
    std::ranges::replace(name, '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Section, PlayThrough, testing::ValuesIn(Ondrel::KeltorMath::Problems::Curriculum::Sections()),
                         NameOfSection);

} // namespace
} // namespace Testing
