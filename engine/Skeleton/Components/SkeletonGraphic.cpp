/*
 * Shows an animated skeleton on the canvas: whatever is drawn or measured goes through one scale
 * from world units to canvas units.
 */
#include "engine/Skeleton/Components/SkeletonGraphic.h"

#include "engine/Graphics/Preparation.h"

namespace Engine {

namespace {

constexpr Affine SkeletonToCanvas{{SpriteUnitsPerWorldUnit, 0}, {0, SpriteUnitsPerWorldUnit}};

} // namespace

Task<> SkeletonGraphic::Prepare() {
    if (!IsValid() || !IsRasterising())
        return Task<>::Completed();
    Rectangle().RebuildLayout();
    DrawList list;
    // IsValid() is also true with data but no rig yet, and GetSkeleton() then makes the rig.
    GetSkeleton().DrawRepertoire(list, GetTransform().LocalToWorld() * SkeletonToCanvas);
    return Rasterise(std::move(list));
}

void SkeletonGraphic::Draw(DrawList& list, const Rect&, const Affine& toScreen, Color tint) const {
    if (const Skeleton* skeleton = Posed())
        skeleton->Draw(list, toScreen * SkeletonToCanvas, tint);
}

Rect SkeletonGraphic::DrawnArea(const Rect& rect) const {
    // Before initialisation, or while no sprite shows, the rectangle stands in.
    const std::optional<Rect> bounds = Posed() ? Posed()->Bounds() : std::nullopt;
    return bounds ? SkeletonToCanvas.Bounds(*bounds) : rect;
}

} // namespace Engine
