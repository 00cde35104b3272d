/*
 * Draws the posed skeleton where its object stands, or nothing while Posed() gives null.
 */
#include "engine/Skeleton/Components/SkeletonAnimation.h"

namespace Engine {

void SkeletonAnimation::Draw(DrawList& list, const Affine& worldToScreen) const {
    if (const Skeleton* skeleton = Posed())
        skeleton->Draw(list, worldToScreen * GetTransform().LocalToWorld());
}

Task<> SkeletonAnimation::Prepare() {
    // Runs during the call itself, not when the task is awaited, as this is no coroutine.
    Initialize();
    return Renderer::Prepare();
}

void SkeletonAnimation::DrawRepertoire(DrawList& list, const Affine& worldToScreen) const {
    if (const Skeleton* skeleton = Posed())
        skeleton->DrawRepertoire(list, worldToScreen * GetTransform().LocalToWorld());
}

} // namespace Engine
