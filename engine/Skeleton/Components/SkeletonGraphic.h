#pragma once

#include "engine/Skeleton/Components/SkeletonPlayer.h"
#include "engine/UI/Graphic.h"

namespace Engine {

/// An animated skeleton in the interface. It stands on its rectangle's pivot, whatever the rectangle's size, and one
/// unit of its sheet is one of the canvas.
class SkeletonGraphic : public UI::Graphic, public SkeletonPlayer {
public:
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data = {}) { skeletonData = std::move(data); }

    Task<> Prepare() override;

protected:
    void OnEnable() override { JoinFrameLoop(); }
    void OnDisable() override { LeaveFrameLoop(); }
    void Draw(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const override;
    Rect DrawnArea(const Rect& rect) const override;
};

} // namespace Engine
