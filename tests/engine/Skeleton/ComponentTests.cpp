/*
 * Puts skeletons into scenes and canvases to check what the components add to them: which clock
 * they play by, how root motion and bone handles tie bones to objects, and where the figure is
 * drawn. Most tests share a figure with the puppet as its child, so that moving, scaling or
 * switching off the figure shows its effect on the skeleton below. The drawing tests compare
 * screen areas, and the last one goes through the shipped assets.
 */
#include "engine/Base/Files.h"
#include "engine/Device/Screen.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Frame.h"
#include "engine/Skeleton/Components/BoneHandle.h"
#include "engine/Skeleton/Components/SkeletonGraphic.h"
#include "engine/Skeleton/Components/SkeletonRootMotion.h"
#include "engine/UI/Canvas.h"
#include "tests/support/Graphics/Pixels.h"
#include "tests/support/Scene/SceneTest.h"
#include "tests/support/Skeleton/IsAt.h"
#include "tests/support/Skeleton/Puppet.h"

namespace {

using namespace Engine;
using namespace Testing;

class SkeletonAnimationTest : public SceneTest {
protected:
    // Has to stand before the puppet, which is added beneath it while the members are initialized.
    SceneObject& figure = Scenes::Active().AddChild("Figure");
    SkeletonAnimation& puppet = figure.AddChild("Puppet").Add<SkeletonAnimation>(Puppet());
};

TEST_F(SkeletonAnimationTest, PlaysOnlyWhileEnabledAndOnItsOwnKindOfTime) {
    const auto entry = puppet.GetState().SetAnimation(0, "idle", true);
    // Sets the track time back to zero as it reads it, so each call measures its own second.
    // Rounding takes up the error of the frame steps.
    const auto playedInOneSecond = [&] {
        Run(1s);
        return std::round(std::exchange(entry->trackTime, 0));
    };
    EXPECT_EQ(playedInOneSecond(), 1);
    Time::SetScale(0);
    EXPECT_EQ(playedInOneSecond(), 0);
    puppet.SetUnscaledTime(true);
    EXPECT_EQ(playedInOneSecond(), 1);
    puppet.SetTiming(UpdateTiming::Manual);
    EXPECT_EQ(playedInOneSecond(), 0);
    // With frame updates back on and unscaled time still set, the inactive parent is the one
    // reason left for standing still.
    puppet.SetTiming(UpdateTiming::EveryFrame);
    figure.SetActive(false);
    EXPECT_EQ(playedInOneSecond(), 0);
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetScale(1);
}

TEST_F(SkeletonAnimationTest, RootMotionMovesTheObjectTheWayTheSkeletonFacesAndKeepsTheBoneOnIt) {
    figure.GetTransform().SetLocalScale(Vector3{0.5f});
    figure.Add<SkeletonRootMotion>(puppet);
    const auto& root = figure.AddChild("Root").Add<BoneHandle>(puppet, "root");
    puppet.GetState().SetAnimation(0, "run", true);
    Run(2.5s);
    // The run covers -3 units a second: 2.5 s at half scale make -3.75. Facing the other way, one
    // more second adds 1.5 and gives -2.25. The root handle stays on the object, since travel
    // handed to the object must not also move the bone.
    EXPECT_THAT(figure.GetTransform().Position(), IsAt(-3.75f, 0));
    EXPECT_THAT(root.GetTransform().Position(), IsAt(-3.75f, 0));

    puppet.GetSkeleton().scale.x = -1;
    Run(1s);
    EXPECT_THAT(figure.GetTransform().Position(), IsAt(-2.25f, 0));
}

TEST_F(SkeletonAnimationTest, AnOverridingHandlePullsItsBoneByItsWeight) {
    figure.GetTransform().SetPosition({10, 0, 0});
    auto& control = figure.AddChild("Control").Add<BoneHandle>(puppet, "body", BoneHandle::Mode::Override);
    const auto& hand = figure.AddChild("Hand").Add<BoneHandle>(puppet, "hand");
    control.GetTransform().SetPosition({14, 3, 0});
    puppet.GetSkeleton().scale.x = -1;
    for (const float weight : {0.0f, 0.5f, 1.0f}) {
        control.overrideWeight = weight;
        Step(2);
        // Unpulled, the mirrored hand is at (9, 1). Full weight moves the body by (4, 2) to the
        // control, and the hand follows as part of the body; half weight gives (11, 2).
        EXPECT_THAT(hand.GetTransform().Position(), IsAt(9 + 4 * weight, 1 + 2 * weight));
    }
}

TEST_F(SkeletonAnimationTest, ASkinThatTheSheetDrawsAsideStandsWhereTheFirstDoes) {
    figure.Add<Camera>();
    puppet.skeletonData = SkeletonData::Load("jelly");
    // Builds the skeleton anew from the data just assigned.
    puppet.Initialize(true);
    const Rect first = InkBounds(Snapshot::Take());
    puppet.GetSkeleton().SetSkin(puppet.skeletonData->skins.back());
    // Without this, two blank pictures would agree with each other.
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_THAT(InkBounds(Snapshot::Take()), IsAbout(first, first.Size().x / 4));
}

using SkeletonGraphicTest = SceneTest;

TEST_F(SkeletonGraphicTest, StandsOnItsPivotInCanvasUnitsAndFadesWithItsGroup) {
    SceneObject& canvas = Scenes::Active().AddChild("Canvas");
    canvas.Add<UI::Canvas>();
    canvas.Add<UI::CanvasGroup>().SetAlpha(0.5f);
    auto& graphic = canvas.AddChild("Puppet").Add<SkeletonGraphic>(Puppet());
    // The rectangle is off the screen, but not the figure.
    graphic.Rectangle().Place(UI::Anchor::Bottom, {0, -20}, {10, 10}).SetPivot(UI::Anchor::Bottom);
    graphic.GetSkeleton().color.a = 0.5f;
    Step();

    DrawList list;
    Frame::Compose(list);
    ASSERT_EQ(list.Quads().size(), 2);
    const Quad& body = list.Quads().front();
    const float scale = UI::Canvas::ScaleFactor();
    const Vector2 foot{Screen::Current().width / 2, -20 * scale};
    // Canvas units become pixels through the scale factor. The body is drawn around the foot, far
    // larger than the ten-unit rectangle, and so reaches onto the screen.
    EXPECT_THAT(body.toScreen.Bounds(body.target), IsAbout(Rect::Around(foot, Vector2{100 * scale})));
    // The group's 0.5 times the skeleton's own 0.5.
    EXPECT_EQ(body.tint.a, 0.25f);
}

// Walks the folder, so a newly added skeleton is covered without a change here. It must load and
// also show something that has bounds.
TEST(SkeletonData, EveryShippedSkeletonLoads) {
    for (const auto& file : std::filesystem::directory_iterator(Files::Shipped("assets/skeletons")))
        EXPECT_TRUE(Skeleton(SkeletonData::Load(file.path().stem())).Bounds()) << file;
}

} // namespace
