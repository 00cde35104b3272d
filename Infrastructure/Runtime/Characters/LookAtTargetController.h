#pragma once

#include "core/Prelude.h"
#include "engine/Skeleton/Components/BoneHandle.h"

namespace Vastrum::Infrastructure::Scene {

/// Draws a bone, such as the pupils', a little way towards a target, and lets it go when there is none.
class LookAtTargetController : public Component {
public:
    Ref<SkeletonAnimation> skeletonAnimation;

    /// A handle that overrides the bone, and its place at rest.
    Ref<BoneHandle> control;
    Ref<Transform> controlReference;

    /// How far from rest the control goes at most.
    float radius = 0.5f;

    /// Units a second.
    float speed = 1;

    /// Seconds.
    float mixDuration = 0.3f;

    /// The target that every enable begins with; it may be empty.
    Ref<Transform> lookAtTarget;

    const Ref<Transform>& LookAtTarget() const { return currentLookAtTarget; }
    void SetLookAtTarget(Ref<Transform> value);

protected:
    void OnEnable() override { Initialize(); }
    void OnStart() override { Initialize(); }
    void OnUpdate() override;
    void OnDisable() override { following.Dispose(); }

private:
    void Initialize();
    void OnLookAtTargetChanged();
    void MoveControl() const;
    Vector3 Goal() const;

    float currentTransitionToValue = 0;
    float currentTransitionTime = 0;
    Ref<Transform> currentLookAtTarget;
    Subscription following;
};

} // namespace Vastrum::Infrastructure::Scene
