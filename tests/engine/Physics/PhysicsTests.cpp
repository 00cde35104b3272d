/*
 * Checks overlap at three levels: bare outlines, colliders placed in a scene, and the signals and
 * presses that follow from them. The outline test needs no scene. The others place colliders
 * through the fixture and either ask for the overlaps directly or call Step first, since contacts
 * and pointer input are handled as a frame passes.
 */
#include "engine/Graphics/Camera.h"
#include "engine/Input/PointerRouter.h"
#include "engine/Physics/Collider2D.h"
#include "tests/support/Scene/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class PhysicsTest : public Testing::SceneTest {
public:
    template <class Collider>
    static Collider& Add(std::string name, Vector2 position) {
        SceneObject& object = Scenes::Active().AddChild(std::move(name));
        object.GetTransform().SetLocalPosition(position);
        return object.Add<Collider>();
    }
};

TEST(Shape, OverlapFollowsTheTrueOutline) {
    const Shape square{{{0, 0}, {2, 0}, {2, 2}, {0, 2}}};
    // A square standing on its corner, centred on (at, at). Its near edge is the line x + y = 2 ·
    // at - 1, and the square's corner has the sum 4: 2.6 gives 4.2 and stays clear, 2.4 gives 3.8
    // and cuts in. Bounding boxes would overlap in both cases.
    const auto diamond = [](float at) { return Shape{{{at - 1, at}, {at, at - 1}, {at + 1, at}, {at, at + 1}}}; };
    const std::tuple<const char*, Shape, bool> cases[] = {
        {"point inside", {{{1, 1}}}, true},
        {"point beside", {{{2.1f, 1}}}, false},
        {"circle over an edge", {{{2.9f, 1}}, 1}, true},
        {"circle off a corner", {{{2.8f, 2.8f}}, 1}, false},
        {"circle over a corner", {{{2.7f, 2.7f}}, 1}, true},
        {"circle all around", {{{1, 1}}, 9}, true},
        {"diamond off a corner", diamond(2.6f), false},
        {"diamond over a corner", diamond(2.4f), true},
    };
    for (const auto& [name, shape, overlaps] : cases) {
        EXPECT_EQ(square.Overlaps(shape), overlaps) << name;
        // Asked both ways round, because the answer must not depend on which shape is asked.
        EXPECT_EQ(shape.Overlaps(square), overlaps) << name;
    }
}

TEST_F(PhysicsTest, OverlapsFollowTransformsAndLeaveOutWhatIsOff) {
    auto& bar = Add<BoxCollider2D>("Bar", {0, 0});
    // The bar now spans x from -3 to 3 and touches Right; turned by 90 degrees it spans y instead
    // and touches Above. Off lies at its centre in both poses, so it would show up if disabled
    // colliders counted.
    bar.GetTransform().SetLocalScale({6, 1, 1});
    auto& right = Add<CircleCollider2D>("Right", {3, 0});
    auto& above = Add<BoxCollider2D>("Above", {0, 3});
    Add<BoxCollider2D>("Off", {0, 0}).SetEnabled(false);

    EXPECT_THAT(bar.Overlapping(), ElementsAre(&right));
    bar.GetTransform().SetLocalAngle(90);
    EXPECT_THAT(bar.Overlapping(), ElementsAre(&above));
}

TEST_F(PhysicsTest, ATriggerContactIsReportedToBothOnceEachTimeItBegins) {
    auto& star = Add<CircleCollider2D>("Star", {-5, 0});
    auto& monster = Add<BoxCollider2D>("Monster", {0, 0});
    Add<BoxCollider2D>("Neighbour", {0.9f, 0});
    star.isTrigger = true;
    std::vector<std::string> met;
    for (Collider2D* collider : std::initializer_list<Collider2D*>{&star, &monster})
        collider->Keep(collider->TriggerEntered().Subscribe([&](Collider2D& other) { met.push_back(other.Name()); }));

    // Contact begins at the first -0.9, goes on at -0.8 without a new report, ends at -5 and
    // begins again at the last -0.9. Neighbour overlaps Monster throughout, but neither is a
    // trigger, so it is never named.
    for (const float x : {-5.0f, -0.9f, -0.8f, -5.0f, -0.9f}) {
        star.GetTransform().SetLocalPosition(Vector2{x, 0});
        Step();
    }
    EXPECT_THAT(met, ElementsAre("Monster", "Star", "Monster", "Star"));
}

TEST_F(PhysicsTest, APressReachesTheForemostColliderUnderIt) {
    struct Listener : Component, IPressHandler {
        void OnPointerDown(const PointerEvent&) override { ++presses; }
        int presses = 0;
    };
    const auto& camera = Scenes::Active().AddChild("Camera").Add<Camera>();
    const auto& back = Add<BoxCollider2D>("Back", {2, 1}).Owner().Add<Listener>();
    const auto& front = Add<BoxCollider2D>("Front", {2.5f, 1}).Owner().Add<Listener>();

    // Back covers x from 1.5 to 2.5 and Front from 2 to 3. So 1.7 goes to Back, 2.2 lies on both
    // and goes to Front, 2.8 goes to Front and 4 hits nothing.
    for (const float x : {1.7f, 2.2f, 2.8f, 4.0f}) {
        for (const PointerAction action : {PointerAction::Down, PointerAction::Up})
            Input::Current().Push(PointerInput{action, camera.WorldToScreen().Point({x, 1})});
        Step();
    }
    EXPECT_EQ(back.presses, 1);
    EXPECT_EQ(front.presses, 2);
}

} // namespace
} // namespace Engine
