/*
 * Moves a character along a line while setting its walk animation by hand. `Move` picks the facing
 * first, because `Face` stores the sign that `CalculatePositionValue` multiplies by, and then
 * places the target and drives the animation once a frame. Position and animation are both
 * computed from the time since the start, so neither adds up errors from frame to frame.
 */
#include "Infrastructure/Runtime/Characters/WalkController.h"

#include "engine/Async/Waits.h"

namespace Vastrum::Infrastructure::Scene {

namespace {

constexpr float ShortestWalk = 1e-5f;
constexpr Seconds WalkFadeOut = 0.1s;

} // namespace

Task<> WalkController::Move(Vector3 from, Vector3 to, Seconds duration, CancellationToken cancellationToken) {
    target->SetPosition(from);
    // Such a short walk stays at `from` and starts no animation.
    if (glm::distance(from, to) < ShortestWalk)
        co_return;

    isMoving = true;
    const auto walk = animatedComponent->GetState().SetAnimation(walkAnimationTrackIndex, walkAnimationName, true);
    // A purely vertical walk counts as facing left.
    Face(to.x > from.x ? *right : *left);
    // A duration of zero skips the loop, and with it the division by the duration, and goes
    // straight to the end point.
    for (Seconds time{0}; time < duration; time += Time::Delta()) {
        const Vector2 velocity = (to - from) / duration.count();
        Place(from, velocity, time.count());
        DriveCycle(*walk, std::abs(velocity.x), time.count());
        co_await NextFrame();
        if (cancellationToken.IsCancelled())
            co_return;
    }
    // The last frame of the loop was placed for a time before `duration`, and the curve may lag
    // within a cycle, so the exact end is set here.
    target->SetPosition(to);
    animatedComponent->GetState().SetEmptyAnimation(walkAnimationTrackIndex, WalkFadeOut);
    isMoving = false;
}

float WalkController::CalculatePositionValue(int direction, float initialValue, float timeInSeconds,
                                             float speedUnitsPerSecond) const {
    const float wholeCycles = std::trunc(timeInSeconds);
    // Whole seconds count as whole cycles, and the curve shapes just the remainder. At 2.5
    // seconds, a curve that gives 0.3 at 0.5 makes 2.3 cycles; from 1, at speed 3 and with both
    // signs positive, the result is 7.9.
    const float cycles = wholeCycles + cycleConfiguration.Curve().Evaluate(std::max(0.0f, timeInSeconds - wholeCycles));
    return initialValue + direction * directionMultiplier * speedUnitsPerSecond * cycles;
}

std::shared_ptr<const SkeletonData> WalkController::SkeletonDataAsset() const {
    return animatedComponent ? animatedComponent->SkeletonDataAsset() : nullptr;
}

void WalkController::Face(Ondrel::Core::StateManagment::State& facing) {
    facing.Set();
    directionMultiplier = facing.Owner().Get<SkeletonDirection>().Multiplier();
}

void WalkController::Place(Vector3 from, Vector2 velocity, float time) const {
    Vector3 position = target->Position();
    // The speed goes in without its sign, because the facing supplies the direction along x.
    position.x = CalculatePositionValue(1, from.x, time, std::abs(velocity.x));
    // Up or down does not depend on the facing, whose sign is cancelled here.
    if (velocity.y != 0)
        position.y = CalculatePositionValue(directionMultiplier, from.y, time, velocity.y);
    target->SetPosition(position);
}

void WalkController::DriveCycle(TrackEntry& walk, float speed, float time) const {
    // With an animation speed of 10, a walk at 5 units a second gives a scale of 1.5, so after 2
    // seconds the track stands at 3.
    walk.timeScale = speed / cycleConfiguration.AnimationSpeed() + 1;
    walk.trackTime = time * walk.timeScale;
    walk.mixTime = time * walk.timeScale;
}

} // namespace Vastrum::Infrastructure::Scene
