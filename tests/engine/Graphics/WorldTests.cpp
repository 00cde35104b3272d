/*
 * Checks the path from scene objects to the screen: sprite renderers, the camera that shows them,
 * overlays above them and the rig that moves the camera. Each test builds objects in the active
 * scene, changes their components and looks at a snapshot or at the camera's own conversions.
 * Changes made by the rig need a Step before they can be seen.
 */
#include "engine/Device/Screen.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/CameraRig.h"
#include "engine/Graphics/Frame.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "tests/engine/Graphics/Swatches.h"
#include "tests/support/Graphics/Pixels.h"
#include "tests/support/Scene/SceneTest.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr Vector2 ScreenCenter{640, 360};

/// A unit of the world is 100 pixels.
class WorldTest : public SceneTest {
public:
    // The size is half the visible height, so 7.2 units fill the 720 pixels of the screen, 100
    // pixels for each.
    WorldTest() { camera.orthographicSize = 3.6f; }

    static SpriteRenderer& AddSprite(Sprite sprite, int order = 0) {
        return Scenes::Active().AddChild("Sprite").Add<SpriteRenderer>(std::move(sprite), order);
    }

    Camera& camera = Scenes::Active().AddChild("Camera").Add<Camera>();
};

TEST_F(WorldTest, SortingOrderThenTreeOrderThenOverlaysDecideWhatIsInFront) {
    // Added first but with the higher order, so it must win over the two that come later in the
    // tree.
    SpriteRenderer& high = AddSprite(Swatch({50, 50}, Red), 1);
    AddSprite(Swatch({50, 50}, Green));
    SpriteRenderer& later = AddSprite(Swatch({50, 50}, Blue));
    const auto inFront = [] { return Snapshot::Take().At(ScreenCenter); };

    EXPECT_THAT(inFront(), LooksLike(Red));
    high.SetEnabled(false);
    EXPECT_THAT(inFront(), LooksLike(Blue));
    Destroy(later.Owner());
    // Runs a frame so that the destroyed object is gone before the next look.
    Step();
    EXPECT_THAT(inFront(), LooksLike(Green));
    {
        // The overlay is drawn only while the returned object lives, so it ends with this block.
        const auto overlay = Frame::AddOverlay([](DrawList& list) { list.Fill({{0, 0}, {999, 999}}, {}, {}); });
        EXPECT_THAT(inFront(), LooksLike({1, 1, 1}));
    }
    camera.Owner().SetActive(false);
    EXPECT_THAT(inFront(), LooksLike(Black));
}

TEST_F(WorldTest, ASpriteIsSeenWhereItsBoundsAre) {
    // At 100 pixels to a unit this is 2 by 1 units, centred on the pivot until another one is set.
    const Rect onSheet{{300, 100}, {500, 200}};
    SpriteRenderer& renderer = AddSprite(Swatch(onSheet, {{onSheet, Red}}));
    renderer.GetTransform().SetPosition({2, 1, 0});
    camera.GetTransform().SetPosition({1, 0, -10});
    // Compares the bounds with the expected world rectangle, and then the painted pixels with the
    // same rectangle seen through the camera, so that the two cannot drift apart.
    const auto expectAt = [&](const Rect& world) {
        EXPECT_THAT(renderer.Bounds(), IsAbout(world, 0.001f));
        EXPECT_THAT(InkBounds(Snapshot::Take()), IsAbout(camera.WorldToScreen().Bounds(world)));
    };

    expectAt({{1, 0.5f}, {3, 1.5f}});
    renderer.pivot = Vector2{0, 0};
    renderer.flipX = true;
    // The flip mirrors around the pivot at x = 2, so the range 2 to 4 becomes 0 to 2.
    expectAt({{0, 1}, {2, 2}});
    renderer.pivot.reset();
    // Without a pivot the sheet's own origin takes its place: x 3 to 5 flips to -5 to -3, and the
    // position adds 2.
    expectAt({{-3, 2}, {-1, 3}});
    // The point is 100 pixels right of and 200 below the screen centre, which shows world (1, 0).
    // The result lies on z 0 although the camera is at -10.
    EXPECT_NEAR(glm::distance(camera.ScreenToWorldPoint({740, 160}), Vector3{2, -2, 0}), 0, 0.001f);
}

TEST_F(WorldTest, TheRigKeepsItsTargetFramedAndShakesOnlyWithGain) {
    Transform& target = Scenes::Active().AddChild("Target").GetTransform();
    auto& shot = Scenes::Active().AddChild("Shot").Add<VirtualCamera>();
    auto& noise = shot.Owner().Add<CameraNoise>();
    camera.Owner().Add<CameraBrain>();
    shot.follow = target;
    shot.framing = {0.25f, 0.1f};
    target.SetPosition({7, 3, 0});
    // Steps first so that the rig can move the camera, then returns how many pixels the target is
    // from the place the framing asks for.
    const auto offFraming = [&] {
        Step();
        const Vector2 framed = Vector2{0.25f, 0.1f} * Screen::Current().Size();
        return glm::distance(camera.WorldToScreen().Point(target.Position()), framed);
    };

    EXPECT_LT(offFraming(), 0.01f);
    // The framing is a fraction of the screen, so the camera has to move when the width changes.
    Screen::Current().width = 960;
    EXPECT_LT(offFraming(), 0.01f);
    noise.amplitudeGain = noise.frequencyGain = 1;
    EXPECT_GT(offFraming(), 1);
    noise.amplitudeGain = noise.frequencyGain = 0;
    // The shake must leave nothing behind: without gain the target is back exactly in its place.
    EXPECT_LT(offFraming(), 0.01f);
}

} // namespace
} // namespace Engine
