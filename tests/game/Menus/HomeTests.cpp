/*
 * Boots the game to its home screen under a stored progress, screen size, store or language, and
 * checks the section tiles and what can be reached from them. Such conditions are set before the
 * boot that is to run with them. Scenes are then left and entered by taps, and the tests wait for
 * the new scene or for things to settle before looking. The consent case strings several runs
 * together, so that what one run stored is met by the next.
 */
#include "engine/Device/Application.h"
#include "engine/Device/Screen.h"
#include "game/Scenes/SectionsList/Components/SectionsList.h"
#include "game/Scenes/SectionsList/Components/SectionsListItem.h"
#include "game/Scenes/StartPlaying/HuaweiPrivacyPolicyDialogManager.h"
#include "tests/support/Game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Ondrel::UI::SectionsListItem;
using Vastrum::Zephrane::Scenes::StartPlaying::HuaweiPrivacyPolicyDialogManager;

class HomeTest : public GameTest {
public:
    // The name belongs to an object inside the tile or the tile itself, so the search goes upwards
    // from there.
    SectionsListItem& Tile(std::string_view section) const { return *See(section).FindInParents<SectionsListItem>(); }
    Rect AreaOf(std::string_view name) const { return UI::RectTransform::Of(See(name)).ScreenRect(); }
    static bool HasQuit() { return Application::Current().IsQuitRequested(); }

    void BootIn(const std::string& store, const std::string& locale) {
        // The store name is pasted into a small JSON text: "Huawei" gives {"store": "Huawei"}. It
        // is not escaped, so it must hold no quotes or backslashes.
        Configure(R"({"store": ")" + store + R"("})");
        forcedLocale = locale;
        Boot();
        Settle();
    }
};

TEST_F(HomeTest, ATileShowsItsScoreUntilTheMedalTakesItsPlace) {
    StoreProgress("Addition20", 60);
    // One level short of the sixty, to check both sides of the point at which the medal replaces
    // the score.
    StoreProgress("Subtraction20", 59);
    Boot();

    const SectionsListItem& complete = Tile("Addition20");
    EXPECT_EQ(complete.titleLabel->Text(), "Adding to 20");
    EXPECT_TRUE(IsVisible(complete.medalImage) && IsVisible(complete.endProgressImage));
    EXPECT_FALSE(IsVisible(complete.scoreLabel));

    const SectionsListItem& nearly = Tile("Subtraction20");
    EXPECT_EQ(nearly.scoreLabel->Text(), "59/60");
    EXPECT_TRUE(IsVisible(nearly.scoreLabel));
    // The negation covers both images, so a single one that shows is enough to fail.
    EXPECT_FALSE(IsVisible(nearly.medalImage) || IsVisible(nearly.endProgressImage));
    EXPECT_FALSE(Sees("HelpHand"));
}

TEST_F(HomeTest, EveryTileOpensItsOwnMapAndBackLeadsHome) {
    Boot();
    for (const auto* section : TheGame().State().Sections()) {
        // After a return from the previous map the home screen needs to come to rest before the
        // next tile is scrolled to and tapped.
        Settle();
        ScrollTo(section->Id().id);
        Tap(section->Id().id);
        WaitForScene(Content::Keys::LevelsMap);
        EXPECT_THAT(Events(), testing::Contains("MapOpened: mapName=" + section->Id().id));
        EXPECT_THAT(VisibleTexts(), testing::Contains(section->Config().levelsMapTitle.Text()));
        Tap("back");
        WaitForScene(Content::Keys::Home);
    }
}

// A screen size, with the horizontal tile spacing and the tile scale expected on it.
struct HomeShape {
    int width;
    int height;
    float spacing;
    float scale;
};

class HomeOnDevice : public HomeTest, public testing::WithParamInterface<HomeShape> {};

TEST_P(HomeOnDevice, TilesAreSpacedForItAndNeitherTouchNorLeaveTheScreen) {
    Screen::Current().width = GetParam().width;
    Screen::Current().height = GetParam().height;
    Boot();
    Run(2s);
    EXPECT_EQ(Find<Ondrel::UI::SectionsList>().layout->Spacing().x, GetParam().spacing);

    std::vector<Rect> areas;
    for (const SectionsListItem* tile : Scenes::Active().FindAllInChildren<SectionsListItem>()) {
        const Rect area = tile->button->Rectangle().ScreenRect();
        // The scale applies to width and height alike, while the depth stays at 1.
        EXPECT_EQ(tile->GetTransform().LocalScale(), Vector3(GetParam().scale, GetParam().scale, 1));
        EXPECT_TRUE(area.min.x > 0 && area.max.x < Screen::Current().Size().x);
        // Each tile is compared with those before it, so a pair is checked once, when its second
        // tile comes up.
        EXPECT_TRUE(std::ranges::none_of(areas, [&](const Rect& other) { return other.Overlaps(area); }));
        areas.push_back(area);
    }
    // Without the count, a home screen with no tiles would pass the loop unchecked.
    EXPECT_EQ(areas.size(), 15);
}

// The two wide shapes, 16:9 and 20:9, share the spacing of 156 at full size. The 4:3 screen gets
// 74 and tiles at 0.85 of their size.
INSTANTIATE_TEST_SUITE_P(Shapes, HomeOnDevice,
                         testing::Values(HomeShape{1280, 720, 156, 1}, HomeShape{2400, 1080, 156, 1},
                                         HomeShape{1024, 768, 74, 0.85f}));

TEST_F(HomeTest, TheHandLeadsANewcomerAndOnlyHomeQuitsOnTheBackKey) {
    Boot();
    See("HelpHand");
    // A touch near the corner puts the hand away, and a key press brings it back.
    TapAt({2, 2});
    EXPECT_FALSE(Sees("HelpHand"));
    PressKey(Key::Q);
    EXPECT_TRUE(Sees("HelpHand"));

    Tap("Addition20");
    WaitForScene(Content::Keys::LevelsMap);
    EXPECT_TRUE(Sees("HelpHand"));
    // The same key is pressed on the map and at home, and just the second press may ask to quit.
    PressKey(Key::Escape);
    EXPECT_FALSE(HasQuit());

    Tap("back");
    WaitForScene(Content::Keys::Home);
    PressKey(Key::Escape);
    EXPECT_TRUE(HasQuit());
}

TEST_F(HomeTest, ItIsLaidOutFromTheRightOnlyWhileTheLanguageIsReadThatWay) {
    BootIn("GooglePlay", "he");
    // In Hebrew the first tile lies wholly to the right of the second: its left edge is beyond the
    // other's right edge. The switch and the parents button are mirrored too.
    EXPECT_GT(AreaOf("Addition20").min.x, AreaOf("Subtraction20").max.x);
    EXPECT_GT(AreaOf("MusicSwitch").min.x, AreaOf("parents").max.x);

    // Changing the language in the running game must turn the layout round without another boot.
    Choose(Find<UI::Dropdown>(), "English (en-GB)");
    Settle();
    EXPECT_LT(AreaOf("Addition20").max.x, AreaOf("Subtraction20").min.x);
    EXPECT_LT(AreaOf("MusicSwitch").max.x, AreaOf("parents").min.x);
}

TEST_F(HomeTest, ConsentIsAskedOfChinesePlayersOfOneStoreUntilTheyGiveIt) {
    // Each pair meets one of the two conditions and misses the other: the right store with
    // English, then Chinese with a different store.
    for (const auto& [store, locale] : {std::pair("Huawei", "en"), std::pair("AppStoreChina", "zh-Hans")})
        PlayEarlierRun([&] {
            BootIn(store, locale);
            EXPECT_FALSE(Sees("ConsentDialog"));
        });

    PlayEarlierRun([&] {
        // Traditional Chinese is asked as well. Refusing quits and stores no consent, so the next
        // run has to ask again.
        BootIn("Huawei", "zh-Hant");
        EXPECT_FALSE(IsReachable(See("Addition20")));
        Tap("consent.refuse");
        Settle();
        EXPECT_TRUE(HasQuit());
        Quit();
    });

    PlayEarlierRun([&] {
        BootIn("Huawei", "zh-Hans");
        Tap("consent.accept");
        Settle();
        EXPECT_FALSE(HasQuit());
        EXPECT_TRUE(IsReachable(See("Addition20")));
        Quit();
    });

    // The consent given in the run before has to be still there, with no dialog this time.
    BootIn("Huawei", "zh-Hans");
    EXPECT_TRUE(HuaweiPrivacyPolicyDialogManager::PrivacyPolicyWasAccepted());
    EXPECT_FALSE(Sees("ConsentDialog"));
}

} // namespace
} // namespace Testing
