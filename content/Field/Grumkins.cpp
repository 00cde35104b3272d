/*
 * Turns a table of grumkin kinds into templates, each of which builds a whole grumkin on the
 * object it is given. The skeleton and its step sounds come first, on a child, because everything
 * after them refers to that figure. Then a Grumkin component ties together the skeleton, the point
 * to shoot at, the root motion and the two facings, and receives the walks and death bursts of its
 * kind. The controller and the manners are added last, when the grumkin they are handed is
 * complete.
 */
#include "content/Field/Grumkins.h"

#include "Infrastructure/Runtime/Characters/SkeletonDirection.h"
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/PlayAudioClipForSkeletonEvent.h"
#include "content/Field/Effects.h"
#include "content/Field/GrumkinManners.h"
#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"

namespace Content {

using namespace World;
using namespace Vastrum::Infrastructure::Scene;

namespace {

/// Lengths are those of docs/art.md in world units, except that the boulder sleepwalks with its arms out in front.
struct GrumkinKind {
    const char* name;
    const char* skeleton;
    // Measured from the middle of the figure to its nose, which points left. BuildGrumkin uses it
    // to line up the noses of all kinds.
    float frontEdge;
    float centreHeight;
    std::array<const char*, 2> walks;
    std::array<Burst, 2> bursts;
    const char* step;
    float stepPitch;
};

using enum Burst;

constexpr std::array GrumkinKinds{
    GrumkinKind{"Boulder", "boulder", 1.85f, 1.35f, {"stomp", "sleepwalk"}, {Leaves, Confetti}, "step-1", 0.75f},
    GrumkinKind{"Fuzzball", "fuzzball", 1.2f, 1.25f, {"march", "hop"}, {Confetti, Leaves}, "step-2", 1.1f},
    GrumkinKind{"Toadstool", "toadstool", 1.2f, 1.5f, {"waddle", "drift"}, {Leaves, Bubbles}, "step-3", 1},
    GrumkinKind{"Stilter", "stilter", 1.3f, 2.28f, {"stalk", "sneak"}, {Bubbles, Leaves}, "step-2", 1.35f},
    GrumkinKind{"Jelly", "jelly", 1.1f, 0.9f, {"ooze", "bounce"}, {Bubbles, Confetti}, "step-3", 1.25f},
};

/// The slow pace gives way where it would look hurried. The brisk one has no limit, because on a screen of any width a
/// grumkin had better scurry than stand still.
GrumkinWalkAnimation WalkSet(const std::shared_ptr<const SkeletonData>& data, const std::string& title) {
    constexpr float FastestSlowPace = 1.3f;
    // The title is only the stem of the animation names: "stomp" needs both "stomp-slow" and
    // "stomp-brisk" in the skeleton.
    return {.animationTitle = title,
            .baseAnimation = "idle",
            .animationVariations = {{data, title + "-slow", FastestSlowPace},
                                    {data, title + "-brisk", std::numeric_limits<float>::max()}}};
}

void AddRootMotion(Grumkin& grumkin, SkeletonAnimation& figure) {
    SceneObject& root = grumkin.Owner();
    // Root motion is switched off to begin with. The two handles below are for the same bone but
    // differ in mode, so each has a child of its own.
    root.Add<SkeletonRootMotion>(figure).SetEnabled(false);
    SceneObject& body = figure.Owner();
    grumkin.rootMotionFollower = body.AddChild("RootFollower").Add<BoneHandle>(figure, "root");
    grumkin.rootMotionOvverider =
        body.AddChild("RootHolder").Add<BoneHandle>(figure, "root", BoneHandle::Mode::Override);
}

Ondrel::Core::StateManagment::State& AddFacing(Grumkin& grumkin, bool isRight) {
    SceneObject& facing = grumkin.directionState->Owner().AddChild(isRight ? "Right" : "Left");
    auto& direction = facing.Add<SkeletonDirection>();
    direction.animationComponent = grumkin.skeleton;
    // The figures are drawn facing left, so only the right facing flips them. The multiplier is
    // the matching sign along x: -1 for left, 1 for right.
    direction.flipX = isRight;
    direction.multiplier = isRight ? 1 : -1;
    return facing.Add<Ondrel::Core::StateManagment::State>();
}

// The state machine has to be in directionState before AddFacing runs, because that hangs each
// state under the machine's object. Left comes first, since grumkins set out at the right edge and
// the keeper stands at the origin.
void AddFacings(Grumkin& grumkin) {
    grumkin.directionState = grumkin.Owner().AddChild("Facing").Add<Ondrel::Core::StateManagment::StateMachine>();
    grumkin.left = AddFacing(grumkin, false);
    grumkin.right = AddFacing(grumkin, true);
    grumkin.directionState->initialState = grumkin.left;
}

void AddFootsteps(SkeletonAnimation& figure, const GrumkinKind& kind) {
    auto& steps = figure.Owner().Add<Vastrum::Zephrane::Characters::Controllers::PlayAudioClipForSkeletonEvent>();
    steps.character = figure;
    steps.eventName = "step";
    steps.audioSource = AddSound(figure.Owner(), kind.step, Kit::Channel::FootSteps);
    steps.audioSource->pitch = kind.stepPitch;
    // The component plays the clip that AddSound has already loaded into the source, so the two
    // must be kept the same.
    steps.audioClip = steps.audioSource->clip;
    steps.eventThrottleRaiseTimeInSeconds = 0.15f;
}

Grumkin& AddGrumkin(SceneObject& root, SkeletonAnimation& figure) {
    auto& skeleton =
        figure.Owner().Add<Vastrum::Infrastructure::Runtime::SkeletonExtensions::SkeletonAnimationComponent>();
    skeleton.skeletonAnimation = figure;

    auto& grumkin = root.Add<Grumkin>();
    grumkin.skeleton = skeleton;
    grumkin.graphicObjects = {figure.Owner()};
    grumkin.shootPosition = FollowBone(figure, "centre").GetTransform();
    AddRootMotion(grumkin, figure);
    AddFacings(grumkin);
    return grumkin;
}

void BuildGrumkin(SceneObject& root, const GrumkinKind& kind) {
    // Shifts the figure so that its nose is GrumkinReach ahead of the root, whatever its width.
    // The boulder stands at 1.85 - 2.1 = -0.25, with its nose at -0.25 - 1.85 = -2.1; the jelly
    // stands at -1, with its nose at -1 - 1.1 = -2.1. The spawner's end point counts on this.
    const Vector2 feet{kind.frontEdge - GrumkinReach, 0};
    SkeletonAnimation& figure = AddSkeleton(Place(root, "Figure", feet), kind.skeleton, Order::Grumkins);
    figure.startingAnimation = "blink";
    AddFootsteps(figure, kind);

    Grumkin& grumkin = AddGrumkin(root, figure);
    for (const char* walk : kind.walks)
        grumkin.walkAnimations.push_back(WalkSet(figure.skeletonData, walk));
    // The bursts hang on the root and not on the figure, so the hop does not carry them along.
    // They are centred on the body where it lands: for the boulder at (-0.25, 1.35).
    for (const Burst burst : kind.bursts)
        grumkin.deathEffects.emplace_back(AddBurst(root, burst, feet + Vector2{0, kind.centreHeight}));

    root.Add<Ondrel::KeltorMath::Problems::ShooterEnemyController>().grumkin = grumkin;
    // GrumkinManners looks the controller up on its own object, so both belong on the root. It
    // also takes the figure's position at that time as the landing place of the hop.
    root.Add<GrumkinManners>().figure = figure;
}

} // namespace

std::vector<Template> GrumkinTemplates() {
    std::vector<Template> templates;
    templates.reserve(GrumkinKinds.size());
    // The templates keep a reference to their kind and use it long after this loop. That works
    // because the table has static storage; a local table would leave them dangling.
    for (const GrumkinKind& kind : GrumkinKinds)
        templates.emplace_back(kind.name, [&kind](SceneObject& root) { BuildGrumkin(root, kind); });
    return templates;
}

} // namespace Content
