/*
 * Joins a renderer to a skeleton player: enabling the component enters it in the frame loop, and
 * disabling takes it out again.
 */
#pragma once

#include "engine/Graphics/Renderer.h"
#include "engine/Skeleton/Components/SkeletonPlayer.h"

namespace Engine {

/// An animated skeleton in the world, standing on its object.
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
public:
    // The field is inherited, so it can be set only in the body, not in the initialiser list.
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = {}) { skeletonData = std::move(data); }

    void Draw(DrawList& list, const Affine& worldToScreen) const override;
    Task<> Prepare() override;

protected:
    void OnEnable() override { JoinFrameLoop(); }
    void OnDisable() override { LeaveFrameLoop(); }
    void DrawRepertoire(DrawList& list, const Affine& worldToScreen) const override;
};

} // namespace Engine
