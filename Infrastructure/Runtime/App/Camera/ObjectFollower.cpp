/*
 * Moves the follower toward the target plus offset in each late update, by a damped step whose
 * speed is carried over in `velocity`. One frame after the start in play mode, a snap places it
 * directly and clears that speed.
 */
#include "Infrastructure/Runtime/App/Camera/ObjectFollower.h"

#include "engine/Animation/SmoothDamp.h"
#include "engine/Async/Waits.h"
#include "engine/Device/Application.h"

namespace Vastrum::Timeline::Skeleton {

Vector3 ObjectFollower::CalculateTargetPosition(Vector3 currentPosition) const {
    const Vector3 followed = targetToFollow->GetTransform().Position() + offset;
    // A boolean mix picks per axis: with only `followX` set, (1, 2, 3) and (9, 9, 9) give (9, 2,
    // 3).
    return glm::mix(currentPosition, followed, glm::bvec3(followX, followY, followZ));
}

void ObjectFollower::SetupFollowerPosition() {
    Transform& moved = follower->GetTransform();
    moved.SetPosition(CalculateTargetPosition(moved.Position()));
    velocity = Vector3(0);
}

void ObjectFollower::OnStart() {
    if (Application::Current().isPlaying)
        SnapInNextFrame().Forget();
}

void ObjectFollower::OnLateUpdate() {
    if (editMode)
        return;
    Transform& moved = follower->GetTransform();
    const Vector3 current = moved.Position();
    const Vector3 target = CalculateTargetPosition(current);
    moved.SetPosition(SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::Delta()));
}

Task<> ObjectFollower::SnapInNextFrame() {
    co_await NextFrame(DestroyToken());
    SetupFollowerPosition();
}

} // namespace Vastrum::Timeline::Skeleton
