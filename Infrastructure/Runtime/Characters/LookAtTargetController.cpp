/*
 * Steers a bone with two independent motions. `OnUpdate` blends the override weight towards 1 or
 * 0, while `MoveControl` runs on the skeleton's local update and moves the control towards `Goal`
 * at a limited speed. A new target restarts the blend timer but not the position, so the control
 * travels on from where it is.
 */
#include "Infrastructure/Runtime/Characters/LookAtTargetController.h"

#include "engine/Base/Approximately.h"

namespace Vastrum::Infrastructure::Scene {

namespace {

Vector3 NoLongerThan(Vector3 vector, float limit) {
    const float length = glm::length(vector);
    // A vector of length 5 with a limit of 2 is scaled by 0.4; a shorter one is returned
    // unchanged.
    return length > limit && length > 0 ? vector * (limit / length) : vector;
}

} // namespace

void LookAtTargetController::SetLookAtTarget(Ref<Transform> value) {
    if (value == currentLookAtTarget)
        return;
    currentLookAtTarget = std::move(value);
    OnLookAtTargetChanged();
}

void LookAtTargetController::OnUpdate() {
    if (!skeletonAnimation || Approximately(control->overrideWeight, currentTransitionToValue))
        return;
    currentTransitionTime += Time::Delta().count();
    const float progress = mixDuration == 0 ? 0 : std::clamp(currentTransitionTime / mixDuration, 0.0f, 1.0f);
    // Progress is applied to the current weight, not to the one at the start, so the blend runs
    // ahead of a linear one. With a duration of 0.3 and steps of 0.1, a weight of 0 becomes about
    // 0.33, 0.78 and then 1.
    control->overrideWeight = Lerp(control->overrideWeight, currentTransitionToValue, progress);
}

// Runs from both `OnEnable` and `OnStart`, and replaces a target chosen through `SetLookAtTarget`
// with `lookAtTarget`.
void LookAtTargetController::Initialize() {
    if (!skeletonAnimation)
        return;
    control->overrideWeight = 0;
    following = skeletonAnimation->UpdateLocal().Subscribe([this] { MoveControl(); });
    currentLookAtTarget = lookAtTarget;
    OnLookAtTargetChanged();
}

void LookAtTargetController::OnLookAtTargetChanged() {
    currentTransitionToValue = currentLookAtTarget ? 1 : 0;
    currentTransitionTime = 0;
}

void LookAtTargetController::MoveControl() const {
    Transform& moved = control->GetTransform();
    moved.SetPosition(moved.Position() + NoLongerThan(Goal() - moved.Position(), speed * Time::Delta().count()));
}

Vector3 LookAtTargetController::Goal() const {
    const Vector3 rest = controlReference->Position();
    // The offset is cut to length 1 before scaling, so with a radius of 0.5 a target 0.4 away
    // gives an offset of 0.2, and one 10 away gives 0.5.
    return currentLookAtTarget ? rest + NoLongerThan(currentLookAtTarget->Position() - rest, 1) * radius : rest;
}

} // namespace Vastrum::Infrastructure::Scene
