/*
 * Keeps an interface skeleton in proportion to its rectangle, measured against a stored reference
 * size and scale. CacheRectTransformWithBounds records the reference, RespectRectTranform works
 * out the new scale from it, and SetScale writes that to the skeleton. While isActive is set, the
 * fit is repeated at each update.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SkeletonGraphicFitToSizeConstraint.h"

namespace Ondrel::Infrastructure::Skeleton {

namespace {

constexpr Vector2 EmptyGraphicSize{50, 50};

} // namespace

void SkeletonGraphicFitToSizeConstraint::Initialize(bool overwrite) {
    if (isInitialized && !overwrite)
        return;
    skeletonGraphic->Initialize();
    isInitialized = true;
}

bool SkeletonGraphicFitToSizeConstraint::RespectRectTranform() const {
    const Rect rect = skeletonGraphic->Rectangle().GetRect();
    // The reference is divided by, so it needs both its sides.
    if (rect.Size() == Vector2{0} || initialRectWithBounds.IsEmpty() || initialSkeletonScale == Vector2{0})
        return false;
    const Vector2 fitted = PreserveAspectRatio(rect, initialRectWithBounds);
    // With a reference of 200 by 100 at scale 1, a rectangle of 300 by 200 gives a fitted size of
    // 300 by 150, and so a scale of 1.5 on both axes.
    const Vector2 scale = initialSkeletonScale * fitted / initialRectWithBounds.Size();
    SetScale(scale.x, scale.y);
    return true;
}

void SkeletonGraphicFitToSizeConstraint::SetScale(float x, float y) const {
    if (!skeletonGraphic || !skeletonGraphic->IsValid())
        return;
    skeletonGraphic->GetSkeleton().scale = {x, y};
    // The bones' world transforms depend on the skeleton's scale, so they are worked out again at
    // once.
    skeletonGraphic->GetSkeleton().UpdateWorldTransforms();
}

bool SkeletonGraphicFitToSizeConstraint::CacheRectTransformWithBounds() {
    // On failure the earlier reference stays as it was, though the rectangle may have been
    // resized.
    if (!MatchRectTransformWithBounds_lowVersionCompatablity(*skeletonGraphic))
        return false;
    initialRectWithBounds = skeletonGraphic->Rectangle().GetRect();
    initialSkeletonScale = skeletonGraphic->GetSkeleton().scale;
    return true;
}

bool SkeletonGraphicFitToSizeConstraint::MatchRectTransformWithBounds_lowVersionCompatablity(SkeletonGraphic& graphic) {
    if (!graphic.IsValid())
        return false;
    const bool showsAnything = graphic.GetSkeleton().Bounds().has_value();
    if (!showsAnything)
        graphic.Rectangle().SetSize(EmptyGraphicSize).SetPivot(UI::Anchor::Center);
    return showsAnything;
}

Vector2 SkeletonGraphicFitToSizeConstraint::PreserveAspectRatio(const Rect& rect, const Rect& skeletonBounds) {
    const Vector2 room = rect.Size();
    const float aspect = skeletonBounds.Size().x / skeletonBounds.Size().y;
    // The side that runs out first sets the size. A shape of 100 by 200 in a room of 300 by 200
    // has an aspect of 0.5 against 1.5, so the height decides and it gets 100 by 200.
    return aspect > room.x / room.y ? Vector2{room.x, room.x / aspect} : Vector2{room.y * aspect, room.y};
}

void SkeletonGraphicFitToSizeConstraint::OnUpdate() {
    if (isActive)
        RespectRectTranform();
}

} // namespace Ondrel::Infrastructure::Skeleton
