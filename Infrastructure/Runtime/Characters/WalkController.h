#pragma once

#include "Infrastructure/Runtime/Characters/SkeletonDirection.h"
#include "engine/Animation/AnimationCurve.h"

namespace Vastrum::Infrastructure::Scene {

struct CycleConfiguration {
    /// From the part of a cycle's time that has passed to the part of its distance that is covered.
    AnimationCurve curve = AnimationCurve::Linear();

    /// The walking speed, in units a second, that adds 1 to the animation's time scale.
    float animationSpeed = 10;
    float speed = 1;

    const AnimationCurve& Curve() const { return curve; }
    float AnimationSpeed() const { return animationSpeed; }
    float Speed() const { return speed; }
};

/// Walks a character from point to point, one cycle a second, and keeps its animation in step.
class WalkController : public Component, public ISkeletonDataProvider {
public:
    Ref<Runtime::SkeletonExtensions::SkeletonComponent> animatedComponent;
    Ref<Transform> target;
    std::string walkAnimationName;
    int walkAnimationTrackIndex = 5;
    CycleConfiguration cycleConfiguration;

    /// Each carries a `SkeletonDirection`.
    Ref<Ondrel::Core::StateManagment::State> right;
    Ref<Ondrel::Core::StateManagment::State> left;

    /// A cancelled walk ends normally, and leaves the character walking on the spot.
    Task<> Move(Vector3 from, Vector3 to, Seconds duration, CancellationToken cancellationToken = {});

    /// One coordinate of a walk in the current facing.
    float CalculatePositionValue(int direction, float initialValue, float timeInSeconds,
                                 float speedUnitsPerSecond) const;

    bool IsMoving() const { return isMoving; }
    Transform& Target() const { return *target; }
    Vector3 GetCurrentPosition() const { return target->Position(); }
    std::shared_ptr<const SkeletonData> SkeletonDataAsset() const override;

private:
    void Face(Ondrel::Core::StateManagment::State& facing);
    void Place(Vector3 from, Vector2 velocity, float time) const;
    void DriveCycle(TrackEntry& walk, float speed, float time) const;

    int directionMultiplier = 1;
    bool isMoving = false;
};

} // namespace Vastrum::Infrastructure::Scene
