#pragma once

#include "engine/Skeleton/Components/SkeletonRootMotion.h"
#include "game/Levels/Math/Components/Shooter/Characters/Grumkin.h"

namespace Vastrum::Infrastructure::Scene {

/// One walk of a monster: its animation carries it, played at just the speed that makes it arrive on time.
class GrumkinWalkController : public std::enable_shared_from_this<GrumkinWalkController> {
public:
    /// How one variation would have to be played. Distances and speeds are at the monster's scale.
    struct GrumkinWalkAnimationInfo {
        std::string AnimationName;
        float WalkCycleDistance = 0;
        float WalkCycleSpeed = 0;
        float TimeScale = 0;
        float MaxTimeScale = 0;

        std::string ToString() const;
        bool operator==(const GrumkinWalkAnimationInfo&) const = default;
    };

    /// A `walkAnimationVariation` is used however fast it has to be played.
    GrumkinWalkController(Grumkin& grumkin, GrumkinWalkAnimation walkAnimation,
                          std::optional<GrumkinWalkAnimationVariation> walkAnimationVariation,
                          int walkAnimationTrackIndex, SkeletonRootMotion& rootMotionComponent);

    /// Ends normally when the monster has passed the x of `to`, is destroyed, or the walk is cancelled. It fails,
    /// before anything plays, if no variation is fast enough.
    Task<> Move(Vector3 from, Vector3 to, Seconds duration, CancellationToken cancellation = {});

    GrumkinWalkAnimationInfo GetInfoFor(const GrumkinWalkAnimationVariation& variation, Vector3 from, Vector3 to,
                                        Seconds duration) const;
    float CalculateWalkCycleDistance(const SkeletonClip& animation) const;
    static bool IsDestinationReached(Vector2 currentPosition, Vector2 from, Vector2 to);

private:
    GrumkinWalkAnimationInfo Choose(Vector3 from, Vector3 to, Seconds duration) const;
    void Begin(const GrumkinWalkAnimationInfo& info) const;
    void Halt() const;

    Ref<Grumkin> grumkin;
    GrumkinWalkAnimation walkAnimation;
    std::optional<GrumkinWalkAnimationVariation> walkAnimationVariation;
    int walkAnimationTrackIndex;
    Ref<SkeletonRootMotion> rootMotionComponent;
};

} // namespace Vastrum::Infrastructure::Scene
