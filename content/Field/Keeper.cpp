/*
 * Builds the keeper: the controller with its animations and sounds, the star that it shoots, and
 * the thud when it falls. The controller receives the star's component as its shot effect. Once
 * enabled, the star flies from the muzzle to the current target in exactly the controller's
 * ShotFlightTime, so that time governs the flight and the spark trail alike.
 */
#include "content/Field/Keeper.h"

#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/BindSkeletonEventToActiveState.h"
#include "content/Field/Effects.h"
#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"

namespace Content {

using namespace World;
using Ondrel::KeltorMath::Problems::PlayerController;

namespace {

/// While enabled, throws a star from the muzzle, so that it reaches the target in the moment of its death.
class StarFlight : public Component {
public:
    Ref<PlayerController> player;
    Ref<Transform> muzzle;
    Ref<SpriteRenderer> star;

private:
    /// How high it rises for each unit that it flies.
    static constexpr float Arch = 0.07f;
    static constexpr float DegreesTurned = -400;

    void OnEnable() override {
        firedAt = Time::Now();
        from = muzzle->Position();
        star->SetEnabled(true);
    }

    void OnLateUpdate() override {
        const auto progress = static_cast<float>((Time::Now() - firedAt) / PlayerController::ShotFlightTime);
        // The star also vanishes when there is no target, which must be ruled out before MoveTo's
        // argument reads the target's position. Only the picture is hidden, and OnEnable shows it
        // again for the next shot.
        const bool hasLanded = Time::HasReached(firedAt + PlayerController::ShotFlightTime);
        if (hasLanded || !player->Target())
            star->SetEnabled(false);
        else
            MoveTo(progress, player->Target()->Grumkin().shootPosition->Position());
    }

    // The target is read anew each frame, so the star homes in on a walking grumkin, while its
    // start stays where the muzzle was when it was fired.
    void MoveTo(float progress, Vector3 to) const {
        // The factor 4 * p * (1 - p) is 0 at both ends and 1 halfway, so the arch never shifts the
        // start or the hit. Over a distance of 10 the star rises 0.7 at the middle.
        const float height = 4 * Arch * glm::distance(from, to) * progress * (1 - progress);
        GetTransform().SetPosition(Lerp(from, to, progress) + Vector3{0, height, 0});
        GetTransform().SetLocalAngle(DegreesTurned * progress);
    }

    std::chrono::duration<double> firedAt{0};
    Vector3 from{0};
};

StarFlight& AddStar(PlayerController& player) {
    SceneObject& object = Place(player.Owner(), "Star");
    // Switched off before StarFlight is added, because OnEnable uses the muzzle and the star,
    // which are only filled in further down.
    object.SetActive(false);
    auto& flight = object.Add<StarFlight>();
    flight.player = player;
    flight.muzzle = FollowBone(*player.skeleton, "muzzle").GetTransform();
    AddSparkTrail(object, PlayerController::ShotFlightTime);
    flight.star = AddPicture(object, "effects#star", Order::Effects);
    return flight;
}

void AddFall(SkeletonAnimation& skeleton) {
    auto& cue = skeleton.Owner().Add<Vastrum::Infrastructure::SkeletonExtensions::BindSkeletonEventToActiveState>();
    cue.skeletonAnimation = skeleton;
    cue.eventNames = {"fall"};
    // The thud is made switched off, and the skeleton's "fall" event activates it, so dust and
    // jolt keep time with the animation.
    cue.target = AddThud(skeleton.Owner());
    cue.activate = true;
}

} // namespace

PlayerController& BuildKeeper(SceneObject& root) {
    auto& player = root.Add<PlayerController>();
    // Must come before AddStar and AddFall, which both reach through player.skeleton.
    player.skeleton = AddSkeleton(root, "keeper", Order::Keeper);
    player.prepareAnimation = "prepare";
    player.idleAnimation = "idle";
    player.shootAnimation = "shoot";
    player.shootFailAnimation = "fumble";
    player.looseAnimation = "lose";
    player.shootParticle = AddStar(player);
    player.shootSound = AddSound(root, "shot");
    player.reloadSound = AddSound(root, "fumble");
    player.looseSound = AddSound(root, "lose", Kit::Channel::Emotions);
    AddFall(*player.skeleton);
    return player;
}

} // namespace Content
