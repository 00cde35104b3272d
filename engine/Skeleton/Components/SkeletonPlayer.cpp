/*
 * Makes the rig on first use and, unless timing is manual, advances it from the frame loop,
 * signalling between the steps so that listeners can step in.
 */
#include "engine/Skeleton/Components/SkeletonPlayer.h"

#include "engine/Base/Errors.h"

namespace Engine {

void SkeletonPlayer::Initialize(bool overwrite) {
    if (!skeletonData || (rig && !overwrite))
        return;
    rig = std::make_shared<Rig>(skeletonData);
    if (!initialSkin.empty())
        rig->skeleton.SetSkin(initialSkin);
    if (!startingAnimation.empty())
        rig->state.SetAnimation(0, startingAnimation, true);
    // Posed before the signal, so listeners to `rebuilt` already find the starting pose in place.
    rig->state.Apply(rig->skeleton);
    rig->skeleton.UpdateWorldTransforms();
    rebuilt.Emit();
}

void SkeletonPlayer::Advance(Seconds elapsed) {
    // A copy, since a listener may have the rig made anew.
    const std::shared_ptr<Rig> current = RequireRig();
    current->state.Update(elapsed);
    current->state.Apply(current->skeleton);
    // Listeners may still change the local pose here, since the world transforms are worked out
    // from it next.
    updateLocal.Emit();
    current->skeleton.UpdateWorldTransforms();
    updateWorld.Emit();
    updateComplete.Emit();
}

void SkeletonPlayer::JoinFrameLoop() {
    playing = FrameLoop::On(Phase::Animation, [this] {
        if (IsValid() && timing == UpdateTiming::EveryFrame)
            Advance(Time::Delta(timeMode));
    });
    Initialize();
}

const std::shared_ptr<SkeletonPlayer::Rig>& SkeletonPlayer::RequireRig() {
    Initialize();
    if (!rig)
        throw InvalidOperationError("The skeleton has no data.");
    return rig;
}

} // namespace Engine
