/*
 * Runs small scene effects and scroll helpers on a stage and checks where things end up. Each test
 * spawns objects, moves time on by steps or by a span, and then compares positions, children or
 * task status. Objects need that time to start or to be cleared away, so the expectations come
 * after a step, a run or an awaited task.
 */
#include "engine/Graphics/Camera.h"
#include "game/App/PersistAcrossScenesComponent.h"
#include "game/App/UI/ScrollView/ScrollRectExtensions.h"
#include "game/App/UI/ScrollView/ScrollableArea.h"
#include "game/Enemies/ExplosionSkullSpawner.h"
#include "game/Environment/FloatingEffect.h"
#include "game/Environment/SkyParallaxEffects.h"
#include "tests/support/Stage/Stage.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::MirrowfenGame::ScrollRectExtensions;

class EffectTest : public Stage {
public:
    UI::ScrollView& ShowScrollView() const {
        const auto build = [](SceneObject& root) {
            root.Add<UI::ScrollView>().content = UI::RectTransform::Of(root.AddChild("Content")).SetSize({4000, 4000});
        };
        return Show(build).Get<UI::ScrollView>();
    }
};

// The second sky is spawned with the camera at (4, 0, 0). The camera then moves by (10, 2, 0), and
// a share of 0.5 puts that sky at (5, 1, 0).
TEST_F(EffectTest, TheSkyFollowsItsShareOfTheCamerasMovesIfThereIsACamera) {
    const auto buildSky = [](SceneObject& root) { root.Add<SkyParallaxEffects>().followSpeedCoefficient = 0.5f; };
    // This sky has its first step before there is a camera, and it must stay at the origin even
    // though one appears later.
    const SceneObject& earlySky = Spawn(buildSky);
    Step();
    Transform& camera = Spawn([](SceneObject& root) { root.Add<Camera>(); }).GetTransform();
    camera.SetPosition({4, 0, 0});
    const SceneObject& sky = Spawn(buildSky);
    Step();

    camera.SetPosition({14, 2, 0});
    Step(3);
    EXPECT_EQ(sky.GetTransform().Position(), Vector3(5, 1, 0));
    EXPECT_EQ(earlySky.GetTransform().Position(), Vector3(0));
}

TEST_F(EffectTest, ATargetFloatsUpAndDownUntilTheEffectIsDestroyed) {
    Transform& target = Spawn([](SceneObject&) {}).GetTransform();
    SceneObject& effect = Spawn([&](SceneObject& root) {
        root.GetTransform().SetPosition({0, 2, 0});
        root.Add<FloatingEffect>().target = target;
    });
    Run(5s);
    EXPECT_NEAR(target.Position().y, 2.1f, 0.01f);
    Run(5s);
    Destroy(effect);
    Run(2s);
    EXPECT_NEAR(target.Position().y, 0, 0.01f);
}

// The skull is spawned once on the first enabling and once on the second, which makes two. The
// explosion is destroyed before the count, so the two children left in the scene are the skulls.
TEST_F(EffectTest, EveryEnablingLeavesASkullThatOutlivesTheExplosion) {
    SceneObject& explosion = Spawn([](SceneObject& root) {
        root.GetTransform().SetPosition({3, 4, 0});
        root.Add<ExplosionSkullSpawner>().skull = Template("Skull", [](SceneObject&) {});
    });
    explosion.SetActive(false);
    explosion.SetActive(true);
    Destroy(explosion);
    Step();
    // This has to stop the test on a wrong count, because the next line takes the last child of
    // the list.
    ASSERT_EQ(Scenes::Active().Children().size(), 2);
    EXPECT_EQ(Scenes::Active().Children().back()->GetTransform().Position(), Vector3(3, 4, 0));
}

TEST_F(EffectTest, AnObjectThatPersistsLeavesItsSceneWhenItStarts) {
    const SceneObject& object =
        Spawn([](SceneObject& root) { root.Add<Vastrum::Zephrane::App::PersistAcrossScenesComponent>(); });
    Step();
    EXPECT_EQ(&object.Root(), &Scenes::Persistent());
}

TEST_F(EffectTest, AViewScrollsOneAxisAfterTheOtherAndOnlyThoseThatItHas) {
    UI::ScrollView& view = ShowScrollView();
    Await(ScrollToStart(view, {}));
    // Only the vertical axis is on at this point, so x keeps its starting 0.5 while y goes to 0.
    EXPECT_EQ(view.NormalizedPosition(), Vector2(0.5f, 0));

    view.horizontal = true;
    CancellationSource stop;
    const Task<> scrolling = ScrollToEnd(view, stop.Token());
    // By 1.5 seconds x has reached 1 and y is about halfway from 0 to 1. Stopping there shows the
    // order of the axes.
    Run(1500ms);
    stop.Cancel();
    // The extra second would carry y beyond 0.5 if the cancelled scroll were still running.
    Run(1s);
    EXPECT_EQ(scrolling.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(view.NormalizedPosition().x, 1);
    EXPECT_NEAR(view.NormalizedPosition().y, 0.5f, 0.04f);
}

TEST_F(EffectTest, AnAreaThatDoesNotSupportScrollingIgnoresDrags) {
    UI::ScrollView& view = ShowScrollView();
    auto& area = view.Owner().Add<Ondrel::MirrowfenGame::Tasks::ScrollableArea>();
    area.scrollRect = view;
    area.mask = view.Owner().Add<UI::RectMask>();
    Step();
    Drag({600, 200}, {600, 500});
    EXPECT_EQ(view.NormalizedPosition().y, 0.5f);
    EXPECT_FALSE(area.mask->IsEnabled());
}

} // namespace
} // namespace Testing
