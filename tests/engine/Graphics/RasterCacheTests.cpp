/*
 * Checks when pictures are turned into pixels, how long those pixels are kept, and how their
 * places in a texture are handed out. The fixture draws through the process-wide offscreen
 * presenter and reads the usage counters of its cache. Because some tests compare these counters
 * with fixed numbers, they rely on a fresh count at their start. The packer is tested by itself
 * with random sizes.
 */
#include "engine/Base/ProcessWide.h"
#include "engine/Graphics/Backend/Offscreen.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Frame.h"
#include "engine/Graphics/Preparation.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "tests/engine/Graphics/Swatches.h"
#include "tests/support/Scene/SceneTest.h"

#include <random>

namespace Engine {
namespace {

class RasterCacheTest : public Testing::SceneTest {
public:
    // Draws one whole frame with nothing but this sprite, so to the cache all other sprites are
    // off show in that frame.
    void Show(const Sprite& sprite, float scale = 1) {
        DrawList list;
        list.Add(sprite, Placed({0, 0}, scale));
        presenter.Draw(list);
    }

    int RastersMade() { return presenter.Cache().CurrentUsage().rastersMade; }

    Presenter& presenter = ProcessWide<Offscreen>().Drawing();
};

TEST_F(RasterCacheTest, AScaleTweenRasterisesAFewTimesAndEndsSharp) {
    const Sprite sprite = Swatch({100, 100}, Red);
    // The scale grows from 1/30 to 2 in 60 frames. A raster for each frame would make 60, so most
    // frames must reuse one made for another scale.
    for (int step = 1; step <= 60; ++step)
        Show(sprite, static_cast<float>(step) / 30);
    EXPECT_LE(RastersMade(), 5);

    const int before = RastersMade();
    ASSERT_TRUE(presenter.CanSharpen());
    // The tween may end on a raster made for another scale. Drawing the same scale again makes the
    // one exact raster that is still due, and the small bounces afterwards must reuse it.
    Show(sprite, 2);
    EXPECT_FALSE(presenter.CanSharpen());
    for (const float bounce : {2.0f, 1.8f, 2.2f, 2.2f})
        Show(sprite, bounce);
    EXPECT_EQ(RastersMade(), before + 1);
}

TEST_F(RasterCacheTest, MemoryStaysBoundedAndWhatIsOnShowStays) {
    const Sprite steady = Swatch({200, 200}, Green);
    // Holding every sprite keeps its picture alive, so memory can only shrink because the cache
    // evicts, not because pictures expire.
    std::vector<Sprite> passing;
    for (int index = 0; index < 150; ++index) {
        // The 30 large pictures alone need 30 * 700,000 = 21 million pixels, which is more than
        // the 14 million allowed below.
        passing.push_back(Swatch(index % 5 == 0 ? Vector2{1000, 700} : Vector2{100 + index, 250}, Red));
        DrawList list;
        list.Add(passing.back(), {});
        list.Add(steady, {});
        presenter.Draw(list);
    }
    // One raster for each of the 150 passing sprites and one for the steady one. Had the steady
    // sprite ever been evicted while on show, the count would be higher.
    EXPECT_EQ(RastersMade(), 151);
    EXPECT_EQ(presenter.DrawCallCount(), 1);
    EXPECT_LE(presenter.Cache().CurrentUsage().texturePixels, 14'000'000U);

    // Many frames without the passing sprites let the cache shrink further, although their
    // pictures are still held.
    for (int frame = 0; frame < 400; ++frame)
        Show(steady);
    EXPECT_LE(presenter.Cache().CurrentUsage().texturePixels, 7'000'000U);
}

TEST_F(RasterCacheTest, APictureThatNobodyHoldsIsFreed) {
    std::weak_ptr<const Picture> picture;
    {
        const Sprite text = Swatch({50, 20}, Red);
        picture = text.Source();
        Show(text);
    }
    // The cache may keep the picture until another frame is drawn, so one empty frame comes before
    // the check.
    Show({});
    EXPECT_TRUE(picture.expired());
}

TEST_F(RasterCacheTest, APictureThatFailsIsLoggedOnce) {
    const Sprite broken = Sprite::Paint({{0, 0}, {9, 9}}, [](cairo_t*) { throw Error("No paint left."); });
    Show(broken);
    // The failure has to be remembered, as painting again would log a second error.
    Show(broken);
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(RasterCacheTest, ALoadedSceneIsRasterisedBeforeItsFirstFrame) {
    const auto build = [](SceneObject& root) {
        root.AddChild("Camera").Add<Camera>().orthographicSize = 2;
        // Three renderers share two different pictures, which is why two rasters are expected.
        for (const char* name : {"ui/title#stacked", "ui/icons#play", "ui/icons#play"})
            root.AddChild("Picture").Add<SpriteRenderer>(Sprite::Load(name));
    };
    // Loading rasterises into this cache only while the subscription is held.
    const Subscription rasterising = RasteriseInto(presenter.Cache());
    const Task<SceneInstance> loading = Scenes::Load("Scene", build);
    while (!loading.IsCompleted())
        Step();
    EXPECT_EQ(RastersMade(), 2);

    DrawList list;
    Frame::Compose(list);
    presenter.Draw(list);
    EXPECT_EQ(list.Quads().size(), 3U);
    EXPECT_EQ(RastersMade(), 2);
    // The rasters made during loading already have the exact scale the camera shows them at, so
    // nothing is left to sharpen.
    EXPECT_FALSE(presenter.CanSharpen());
}

TEST(ShelfPacker, PlacesNeverOverlapAndAllRoomComesBack) {
    constexpr int Side = 512;
    ShelfPacker packer(Side);
    std::vector<Rect> taken;
    // The fixed seed makes every run take the same sizes.
    std::mt19937 dice(1);
    for (int round = 0; round < 3000; ++round) {
        const PixelSize size{1 + dice() % 120, 1 + dice() % 120};
        if (const auto corner = packer.Take(size)) {
            const Rect place{*corner, *corner + size};
            ASSERT_EQ(place.Intersection({{0, 0}, {Side, Side}}), place);
            ASSERT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(place); }));
            taken.push_back(place);
        } else {
            // Nothing fitted, so a random place is freed to make room. Swapping it to the end lets
            // pop_back remove it. The list cannot be empty here, since an empty packer has room
            // for the largest size, 120 by 120.
            std::swap(taken[dice() % taken.size()], taken.back());
            packer.GiveBack(taken.back().min, taken.back().Size());
            taken.pop_back();
        }
    }
    for (const Rect& place : taken)
        packer.GiveBack(place.min, place.Size());
    // The full square fits only if all the returned pieces have been joined again.
    EXPECT_TRUE(packer.Take({Side, Side}));
}

} // namespace
} // namespace Engine
