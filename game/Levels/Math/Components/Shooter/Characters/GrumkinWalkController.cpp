/*
 * Walks a monster from one point to another by root motion, with the clip played at the rate that
 * makes the trip last the wanted time. Move chooses a variation, starts its loop, checks the
 * position once a frame, and halts on arrival or cancellation.
 */
#include "game/Levels/Math/Components/Shooter/Characters/GrumkinWalkController.h"

#include "engine/Async/Waits.h"
#include "engine/Base/InvariantText.h"
#include "engine/Base/Log.h"

namespace Vastrum::Infrastructure::Scene {

namespace {

using WalkInfo = GrumkinWalkController::GrumkinWalkAnimationInfo;

constexpr Seconds HaltFadeOut = 0.5s;

} // namespace

std::string WalkInfo::ToString() const {
    return fmt::format("[{}]: timescele: {}, maxTimeScale: {}", AnimationName, InvariantText(TimeScale),
                       InvariantText(MaxTimeScale));
}

GrumkinWalkController::GrumkinWalkController(Grumkin& grumkin, GrumkinWalkAnimation walkAnimation,
                                             std::optional<GrumkinWalkAnimationVariation> walkAnimationVariation,
                                             int walkAnimationTrackIndex, SkeletonRootMotion& rootMotionComponent)
    : grumkin(grumkin),
      walkAnimation(std::move(walkAnimation)),
      walkAnimationVariation(std::move(walkAnimationVariation)),
      walkAnimationTrackIndex(walkAnimationTrackIndex),
      rootMotionComponent(rootMotionComponent) {}

Task<> GrumkinWalkController::Move(Vector3 from, Vector3 to, Seconds duration, CancellationToken cancellation) {
    // Taken before the first wait, because the monster may be gone afterwards.
    const CancellationToken skeletonDestroyed = grumkin->skeleton->DestroyToken();
    Begin(Choose(from, to, duration));
    // The monster is tested first, since its transform can't be read once it is destroyed.
    while (grumkin && !IsDestinationReached(grumkin->GetTransform().Position(), from, to) &&
           !cancellation.IsCancelled())
        co_await NextFrame();
    // A cancelled walk is halted too, unless its skeleton no longer exists.
    if (!skeletonDestroyed.IsCancelled())
        Halt();
}

WalkInfo GrumkinWalkController::GetInfoFor(const GrumkinWalkAnimationVariation& variation, Vector3 from, Vector3 to,
                                           Seconds duration) const {
    const SkeletonClip& animation = *grumkin->skeleton->GetSkeleton().Data().Clip(variation.animation);
    // The stride is scaled to the size of the monster. A stride of 2 at scale 0.5 covers 1; if the
    // clip lasts 1 s, walking 6 in 4 s needs a time scale of 6 / 1 / 4 = 1.5.
    const float cycleDistance = CalculateWalkCycleDistance(animation) * grumkin->GetTransform().LocalScale().x;
    const float cycleSpeed = cycleDistance / animation.duration;
    return {.AnimationName = animation.name,
            .WalkCycleDistance = cycleDistance,
            .WalkCycleSpeed = cycleSpeed,
            .TimeScale = glm::distance(Vector2(from), Vector2(to)) / cycleSpeed / duration.count(),
            .MaxTimeScale = variation.maxTimeScale};
}

float GrumkinWalkController::CalculateWalkCycleDistance(const SkeletonClip& animation) const {
    return glm::length(rootMotionComponent->StrideOf(animation));
}

bool GrumkinWalkController::IsDestinationReached(Vector2 currentPosition, Vector2 from, Vector2 to) {
    // Passing the target counts as arrival, because a frame may step over it: from 0 to 5, a
    // position of 5.2 ends the walk.
    return from.x < to.x ? currentPosition.x >= to.x : currentPosition.x <= to.x;
}

WalkInfo GrumkinWalkController::Choose(Vector3 from, Vector3 to, Seconds duration) const {
    std::vector<WalkInfo> suitable;
    for (const GrumkinWalkAnimationVariation& variation : walkAnimation.animationVariations) {
        const WalkInfo info = GetInfoFor(variation, from, to, duration);
        // A variation given to the constructor is matched by name and its speed limit is not
        // checked. Otherwise each one within its limit qualifies, and the first is used.
        if (walkAnimationVariation ? info.AnimationName == walkAnimationVariation->animation
                                   : info.TimeScale <= info.MaxTimeScale)
            suitable.push_back(info);
    }
    if (suitable.empty())
        throw InvalidOperationError(
            fmt::format("No variation of \"{}\" suits the walk.", walkAnimation.animationTitle));
    if (walkAnimationVariation && suitable.size() > 1)
        throw InvalidOperationError(fmt::format("More than one variation is \"{}\".", suitable.front().AnimationName));
    return suitable.front();
}

void GrumkinWalkController::Begin(const WalkInfo& info) const {
    Log::Info("[GrumkinWalkController.Move]: selected animation info: {}", info.ToString());
    const auto walk = grumkin->skeleton->GetState().SetAnimation(walkAnimationTrackIndex, info.AnimationName, true);
    rootMotionComponent->SetEnabled(true);
    walk->timeScale = info.TimeScale;
}

/// Without root motion the fading walk would throw the figure forward by up to a stride, so its root is held in place.
void GrumkinWalkController::Halt() const {
    BoneHandle& holder = grumkin->RootMotionBoneOvverider();
    // The position is copied before the weight is raised, or the bone would be held at an old
    // place. Both come before root motion is switched off.
    holder.GetTransform().SetPosition(grumkin->RootMotionBoneFollower().GetTransform().Position());
    holder.overrideWeight = 1;
    rootMotionComponent->SetEnabled(false);
    grumkin->skeleton->GetState().SetEmptyAnimation(walkAnimationTrackIndex, HaltFadeOut);
}

} // namespace Vastrum::Infrastructure::Scene
