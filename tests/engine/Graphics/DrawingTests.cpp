/*
 * Draws lists of quads into snapshots and checks single pixels, the bounds of what was painted and
 * the number of draw calls. A DrawList is filled back to front, Snapshot::Of renders it, and
 * pixels are then looked up in the same coordinates, with y pointing up. Expected colours follow
 * from blending: half-transparent white over black gives 0.5 in each channel.
 */
#include "engine/Base/Files.h"
#include "engine/Device/Screen.h"
#include "tests/engine/Graphics/Swatches.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Graphics/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;

TEST(Drawing, QuadsLandUprightAndBlendFromBackToFront) {
    // Red is the lower half and green the upper. At scale 2 from (100, 50) red covers y 50 to 90
    // and green y 90 to 130, so a flipped picture would swap the first two colours checked.
    const Sprite flag = Swatch({{0, 0}, {40, 40}}, {{{{0, 0}, {40, 20}}, Red}, {{{0, 20}, {20, 40}}, Green}});
    DrawList list;
    list.background = Blue;
    list.Add(flag, Placed({100, 50}, 2));
    list.Fill({{160, 50}, {200, 70}}, {}, {1, 1, 1, 0.5f});

    const Snapshot snapshot = Snapshot::Of(list);
    EXPECT_THAT(snapshot.At({110, 60}), LooksLike(Red));
    EXPECT_THAT(snapshot.At({110, 120}), LooksLike(Green));
    EXPECT_THAT(snapshot.At({170, 120}), LooksLike(Blue));
    // Here the half-transparent white lies over the red part of the flag: 0.5 white plus 0.5 red.
    EXPECT_THAT(snapshot.At({170, 60}), LooksLike({1, 0.5f, 0.5f}));
    EXPECT_THAT(InkBounds(snapshot, Blue), IsAbout({{100, 50}, {200, 130}}));
}

TEST(Drawing, ClipsCutTurnedQuadsWithoutAnotherDrawCall) {
    const Rect clip{{280, 260}, {330, 310}};
    DrawList list;
    list.Add(Swatch({10, 10}, Green), Placed({290, 270}));
    list.SetClip(clip);
    // The turned square reaches at least 200 pixels from its centre in every direction, so it
    // covers the whole clip and the visible edges can only be those of the clip. It also hides the
    // green quad drawn earlier.
    list.Fill(Rect::Around({0, 0}, {400, 400}), Affine::From({300, 300}, 30, {1, 1}), Red);

    const Snapshot snapshot = Snapshot::Of(list);
    EXPECT_THAT(InkBounds(snapshot), IsAbout(clip, 0));
    EXPECT_EQ(snapshot.DrawCallCount(), 1);
}

TEST(Drawing, StretchedSlicesMeetWithoutSeamsOrFadedEdges) {
    const Sprite panel = Swatch({30, 30}, {1, 1, 1, 0.5f});
    // The slices meet at 10.3 + 10 * 0.7 = 17.3, inside a pixel. An overlap there would give 0.75
    // and a gap something darker than 0.5. The outer edge at 10.3 must not fade pixel 10 either.
    const Affine toScreen = Placed({10.3f, 10.3f}, 0.7f);
    DrawList list;
    list.AddPart(panel, {{0, 0}, {10, 30}}, {{0, 0}, {10, 30}}, toScreen);
    list.AddPart(panel, {{10, 0}, {30, 30}}, {{10, 0}, {1000, 30}}, toScreen);

    const Snapshot snapshot = Snapshot::Of(list);
    for (int x = 10; x < 710; ++x)
        ASSERT_THAT(snapshot.At({x, 20}), LooksLike({0.5f, 0.5f, 0.5f})) << x;
}

TEST(Drawing, ABackdropsSolidBandHidesNothingThatShouldShow) {
    const Rect screen{{0, 0}, {1280, 720}};
    // The full-width band ends at 300.5, so pixel row 300 is half covered and must mix green with
    // the red background.
    const Sprite ground = Swatch(screen, {{{{0, 0}, {1280, 300.5f}}, Green}, {{{0, 0}, {100, 720}}, Green}});
    DrawList list;
    list.background = Red;
    list.Add(ground, {});
    const Snapshot solid = Snapshot::Of(list);
    EXPECT_EQ(solid.DrawCallCount(), 2);
    EXPECT_THAT(solid.At({600, 299}), LooksLike(Green));
    EXPECT_THAT(solid.At({600, 300}), LooksLike({0.5f, 0.5f, 0}));
    EXPECT_THAT(solid.At({600, 301}), LooksLike(Red));

    list.Clear();
    list.background = Red;
    // The tint makes the whole sprite half transparent, so the background must show through even
    // where the picture itself is solid.
    list.Add(ground, {}, {1, 1, 1, 0.5f});
    EXPECT_THAT(Snapshot::Of(list).At({600, 100}), LooksLike({0.5f, 0.5f, 0}));
}

TEST(Drawing, EdgesStaySharpAtAnyScreenSize) {
    const Sprite half = Swatch({{0, 0}, {100, 100}}, {{{{0, 0}, {50, 100}}, Red}});
    for (const int height : {720, 1080, 2160, 480}) {
        Screen::Current().width = height;
        Screen::Current().height = height;
        DrawList list;
        list.Add(half, Rect{{0, 0}, Screen::Current().Size()}, {});
        const Snapshot snapshot = Snapshot::Of(list);
        // The edge lies at height / 2. One pixel on each side of it is left unchecked, so any blur
        // must stay within those two.
        EXPECT_THAT(snapshot.At({height / 2 - 2, 10}), LooksLike(Red)) << height;
        EXPECT_THAT(snapshot.At({height / 2 + 1, 10}), LooksLike(Black)) << height;
    }
}

TEST(Drawing, ASnapshotIsSavedAsPng) {
    const TemporaryFolder folder;
    Snapshot::Of({}).Save(folder.Path() / "shot.png");
    EXPECT_THAT(Files::Read(folder.Path() / "shot.png"), testing::StartsWith("\x89PNG"));
    // Saving does not create the folder it is given, so a path through a missing one throws.
    EXPECT_ANY_THROW(Snapshot::Of({}).Save(folder.Path() / "missing/shot.png"));
}

} // namespace
} // namespace Engine
