/*
 * Opens section maps with a given number of completed levels and checks which stones react, where
 * the pointer stands and how the view follows it. The fixture offers two ways in: one uses the
 * usual navigation, the other stops in the very frame in which the stones appear, so that
 * movements can be timed from there. Positions are compared in world units, with a tolerance of
 * one. What the map presents depends on the previously selected level, which is why several cases
 * open the same map more than once.
 */
#include "engine/Device/Screen.h"
#include "engine/Skeleton/Components/SkeletonGraphic.h"
#include "engine/UI/Controls/ScrollView.h"
#include "game/App/State/GameUpdateState.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"
#include "game/Scenes/LevelsMap/LevelsMap.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::KeltorMath;

class MapTest : public GameTest {
public:
    void BootWith(const std::string& section, int completedLevels) {
        StoreProgress(section, completedLevels);
        // Or else the first run's migration would select the first level of every section.
        Ondrel::NewStructureUpdate::Migration::SetIsMigrated(true);
        Boot();
    }

    /// Stops in the frame in which the stones are laid.
    void OpenMap(const std::string& section) {
        // The section is selected before the scene is requested. The navigation is not awaited,
        // because waiting for its end could pass the frame that is wanted.
        TheGame().State().SelectSection({section});
        TheGame().Navigation().GoTo(SectionNamed(section).Config().mapSceneReference, 0s, true).Forget();
        // If a map is already open, its stones would satisfy the second wait at once. Leaving the
        // old scene first makes sure that the stones found are new.
        RunUntil([] { return SceneName() != Content::Keys::LevelsMap; });
        RunUntil([] { return FirstActiveComponent<LevelsMapItem>() != nullptr; });
    }

    SceneObject& Stone(int level) const {
        return *Find<LevelsMap>().levelItemsContainer->FindChild("Level_" + std::to_string(level));
    }

    static float DistanceBetween(const SceneObject& one, const SceneObject& other) {
        return glm::distance(one.GetTransform().Position(), other.GetTransform().Position());
    }

    bool IsPointerOn(int level) const { return DistanceBetween(*Find<LevelsMap>().pointer, Stone(level)) < 1; }

    // Only the horizontal place counts, measured against half the screen width.
    bool IsInTheMiddle(int level) const {
        return std::abs(Stone(level).GetTransform().Position().x - Screen::Current().Size().x / 2) < 1;
    }
};

TEST_F(MapTest, LevelsUpToTheNextOpenAndTheOthersOnlyShake) {
    // Two completed levels leave 1 to 3 open, so the fourth is the first that is shut.
    BootWith("Division", 2);
    GoToMap("Division");
    Run(3s);

    const Vector3 restingPlace = Stone(4).GetTransform().Position();
    Tap("Level_4");
    Step(3);
    EXPECT_NE(Stone(4).GetTransform().Position(), restingPlace);
    // This tap comes in the middle of the shake. The stone has to return to its first place and
    // not to the one it was displaced to.
    Tap("Level_4");
    Run(1s);
    EXPECT_LT(glm::distance(Stone(4).GetTransform().Position(), restingPlace), 0.01f);
    EXPECT_EQ(SceneName(), Content::Keys::LevelsMap);

    // The third level is the next to be played and the first is a repeat. Level numbers start at
    // one and the list at zero, hence the index below.
    for (const int level : {3, 1}) {
        const Section& section = SectionNamed("Division");
        Tap("Level_" + std::to_string(level));
        WaitForScene(section.Levels().at(level - 1).key);
        EXPECT_EQ(section.SelectedLevel().Value().Id().Id(), level);
        Await(TheGame().Navigation().GoBack());
        WaitForScene(Content::Keys::LevelsMap);
        EXPECT_TRUE(IsPointerOn(level));
    }
}

TEST_F(MapTest, ThePointerWalksOnlyWhenTheSelectionHasMovedAndTheViewFollows) {
    BootWith("Division", 29);
    OpenMap("Division");
    EXPECT_TRUE(!IsPointerOn(30) && !IsInTheMiddle(30));
    // The checks fall 550, 1500 and 1800 ms after the stones were laid. The pointer gets there
    // first and the view last.
    Run(550ms);
    EXPECT_TRUE(IsPointerOn(30));
    Run(950ms);
    EXPECT_FALSE(IsInTheMiddle(30)) << "nearly half the map takes nearly 1.25 s";
    Run(300ms);
    EXPECT_TRUE(IsInTheMiddle(30));

    SectionNamed("Division").MarkCurrentLevelAsCompleted();
    OpenMap("Division");
    // The selection has moved from 30 to 31, so the view starts where the last visit ended and the
    // pointer has yet to walk.
    EXPECT_TRUE(IsInTheMiddle(30) && !IsPointerOn(31));
    Run(1200ms);
    EXPECT_TRUE(IsInTheMiddle(31) && IsPointerOn(31));

    // Nothing was completed in between, so both are in place from the first frame.
    OpenMap("Division");
    EXPECT_TRUE(IsInTheMiddle(31) && IsPointerOn(31));
}

TEST_F(MapTest, TheKeepersStepsCoverTheWayThatThePointerWalks) {
    BootWith("Division", 29);
    OpenMap("Division");
    // The first presentation has to be over, so that the second one is the short walk from 30 to
    // 31.
    Run(2s);
    SectionNamed("Division").MarkCurrentLevelAsCompleted();
    OpenMap("Division");
    const Transform& pointer = Find<LevelsMap>().pointer->GetTransform();
    auto& keeper = *Find<LevelsMap>().pointer->FindInChildren<SkeletonGraphic>();
    float walked = 0;
    float stepped = 0;
    Vector3 last = pointer.LocalPosition();
    for (const auto end = Time::Now() + 700ms; !Time::HasReached(end); Step()) {
        // The exchange hands out the last position while storing the present one, so each frame
        // adds the way since the frame before.
        walked += glm::distance(pointer.LocalPosition(), std::exchange(last, pointer.LocalPosition()));
        // The skeleton reports its travel in its own units. This factor brings it to those in
        // which the pointer's position is given.
        const float scale = SpriteUnitsPerWorldUnit * keeper.GetTransform().LocalScale().x;
        stepped += glm::length(keeper.GetState().RootTravel()) * scale;
    }
    // A boot that the walk plants stays where it was put only if the strides add up to the way.
    EXPECT_GT(walked, 100);
    // The strides may differ from the way by a tenth. The minimum of 100 above keeps two zeros
    // from agreeing.
    EXPECT_NEAR(stepped, walked, 0.1f * walked);
}

TEST_F(MapTest, APresentationThatIsCutShortIsGivenAgain) {
    BootWith("Division", 40);
    GoToMap("Division");
    Tap("back");
    WaitForScene(Content::Keys::Home);
    // The map was left before the pointer had walked, so the remembered level is still the first.
    // The next visit starts from it and shows the walk again.
    EXPECT_EQ(SectionNamed("Division").PrevioslySelectedLevelId().Value().Id(), 1);

    OpenMap("Division");
    EXPECT_FALSE(IsPointerOn(41));
    Run(3s);
    EXPECT_TRUE(IsPointerOn(41) && IsInTheMiddle(41));
}

TEST_F(MapTest, OnEveryMapAllStonesLieApartAndWithinReach) {
    Boot();
    for (Section* section : TheGame().State().Sections()) {
        SCOPED_TRACE(section->Id().id);
        // With the levels completed, the stones should carry the component of an open level, which
        // is checked for each below.
        section->MarkAllLevelsAsCompleted();
        GoToMap(section->Id().id);
        const Rect country = Find<LevelsMap>().content->ScreenRect();
        for (int level = 1; level <= 60; ++level) {
            const Rect stone = UI::RectTransform::Of(Stone(level)).ScreenRect();
            // The union with the map's area equals that area only if the stone lies wholly inside
            // it.
            EXPECT_EQ(country.Union(stone), country) << level;
            EXPECT_NE(Stone(level).Find<ActiveLevelsMapItem>(), nullptr) << level;
            // Neighbours in the sequence must be more than 1.2 stone widths apart. The first stone
            // has no predecessor.
            if (level > 1)
                EXPECT_GT(DistanceBetween(Stone(level), Stone(level - 1)), stone.Size().x * 1.2f) << level;
        }
    }
}

TEST_F(MapTest, OnlyTheMapThatTeachesTheTimesTablesNamesThem) {
    const auto title = [&](int level) { return Stone(level).Get<LevelsMapItem>().titleTextField->Text(); };
    Boot();
    GoToMap("Multiplication100.Practice");
    EXPECT_EQ(title(19), "19");

    GoToMap("Multiplication100.Learning");
    // Most samples sit on either side of a change: level 2 is still x1 and level 3 already x2,
    // while 18 is x3 and 19 is x4.
    const std::map<int, std::string> titles{{1, "x1"},  {2, "x1"},  {3, "x2"},  {10, "x2"}, {18, "x3"}, {19, "x4"},
                                            {26, "x5"}, {39, "x6"}, {40, "x7"}, {53, "x8"}, {54, "x9"}, {60, "x9"}};
    for (const auto& [level, expected] : titles)
        EXPECT_EQ(title(level), expected) << level;
    // These are the nearest numbers outside the sixty levels, and both must raise instead of
    // getting a title.
    for (const int level : {0, 61})
        EXPECT_RAISES(MultiplicationLevelsMapItemTitleProvider().GetTitleFor({SectionId{"Times"}, level}),
                      Problems::NotImplementedError, "levelId Times." + std::to_string(level) + " is not supported");
}

} // namespace
} // namespace Testing
