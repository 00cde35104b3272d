/*
 * Sets each listed transform to zero scale at once, so it stays hidden through the delay, then
 * grows it to 1 with an elastic tween that the kept subscription can kill.
 */
#include "game/App/UI/UIAnimation/TweenLocalScaleOneByOneFromZeroToOne.h"

#include "engine/Animation/Tween.h"

namespace Ondrel::MirrowfenGame::Tasks {

void TweenLocalScaleOneByOneFromZeroToOne::OnStart() {
    for (const Ref<Transform>& target : transforms) {
        target->SetLocalScale(Vector3(0));
        const Tween growth =
            Tween::Scale(*target, 1, durationInSeconds).SetDelay(delayInSeconds).SetEase(Ease::OutElastic);
        Keep(Subscription([growth] { growth.Kill(); }));
    }
}

} // namespace Ondrel::MirrowfenGame::Tasks
