/*
 * Builds a monster from bare scene objects, with no shipped scene, for tests that walk, shoot or
 * kill it. `SpawnMonster` wires the skeleton, root motion and followers together and turns the
 * given paces into one gait. `Send` then starts the walk, and `IsDead` reads the outcome from the
 * death effects, which start out inactive.
 */
#include "tests/game/Characters/MonsterTest.h"

namespace Testing {

using namespace Engine;
using namespace Ondrel::Core::StateManagment;
using namespace Vastrum::Infrastructure::Scene;

namespace {

Grumkin& AddGrumkin(SceneObject& root, const std::shared_ptr<const SkeletonData>& data) {
    SceneObject& figure = root.AddChild("Figure");
    auto& skeleton = figure.Add<SkeletonAnimation>(data);
    auto& component = root.Add<Vastrum::Infrastructure::Runtime::SkeletonExtensions::SkeletonAnimationComponent>();
    // The skeleton sits on the child figure, so the component on the root has to be pointed at it.
    component.skeletonAnimation = skeleton;
    root.Add<SkeletonRootMotion>(skeleton).SetEnabled(false);

    auto& grumkin = root.Add<Grumkin>();
    grumkin.skeleton = component;
    grumkin.graphicObjects = {figure};
    grumkin.rootMotionFollower = root.AddChild("Follower").Add<BoneHandle>(skeleton, "root");
    grumkin.rootMotionOvverider = root.AddChild("Holder").Add<BoneHandle>(skeleton, "root", BoneHandle::Mode::Override);
    grumkin.directionState = root.AddChild("Facing").Add<StateMachine>();
    grumkin.directionState->initialState = grumkin.directionState->Owner().AddChild("Left").Add<State>();
    // `IsDead` takes an active effect as the sign of death, so they must start inactive.
    for (const char* name : {"Leaves", "Bubbles"})
        grumkin.deathEffects.emplace_back(root.AddChild(name))->SetActive(false);
    return grumkin;
}

} // namespace

MonsterTest::Monster& MonsterTest::SpawnMonster(const std::shared_ptr<const SkeletonData>& data, const Paces& paces) {
    GrumkinWalkAnimation gait{"Gait", "idle"};
    for (const auto& [animation, maxTimeScale] : paces)
        gait.animationVariations.emplace_back(data, animation, maxTimeScale);

    SceneObject& object = Spawn([&](SceneObject& root) {
        root.GetTransform().SetPosition({8, -2, 0});
        root.GetTransform().SetLocalScale(Vector3{0.5f});
        root.Add<Monster>().grumkin = AddGrumkin(root, data);
        root.Get<Grumkin>().walkAnimations = {gait};
    });
    // Runs after `Spawn`, when the skeleton and the gait are both in place.
    object.Get<Monster>().InitializeGrumkinSkeleton();
    return object.Get<Monster>();
}

// From x = 8 to x = -3 is 11 units, so 20 seconds ask for 0.55 units a second.
Task<> MonsterTest::Send(Monster& monster) {
    Transform& gate = Scenes::Active().AddChild("Gate").GetTransform();
    gate.SetPosition({-3, -2, 0});
    return monster.MoveTo(gate, 20s);
}

bool MonsterTest::IsDead(const Monster& monster) {
    return std::ranges::any_of(monster.Grumkin().deathEffects, [](const auto& effect) { return effect->IsActive(); });
}

} // namespace Testing
