#pragma once

#include "core/Prelude.h"
#include "engine/Skeleton/Components/SkeletonGraphic.h"

namespace Ondrel::Infrastructure::Skeleton {

/// Scales an interface skeleton along with its rectangle, without distorting it.
class SkeletonGraphicFitToSizeConstraint : public Component {
public:
    /// Whether it fits the skeleton every frame.
    bool isActive = false;
    Ref<SkeletonGraphic> skeletonGraphic;

    /// The reference: in a rectangle of this size, the skeleton has this scale.
    Rect initialRectWithBounds;
    Vector2 initialSkeletonScale{0};

    void Initialize(bool overwrite);
    void ReInitialize() { Initialize(false); }

    /// Fits it now. Gives false, and changes nothing, if the rectangle or the reference has no size.
    bool RespectRectTranform() const;

    void SetScale(float x, float y) const;

    /// Takes the present rectangle and scale as the reference, unless the graphic shows nothing.
    bool CacheRectTransformWithBounds();

    /// Whether the graphic shows anything. One whose skeleton does not gets a small, centred rectangle.
    static bool MatchRectTransformWithBounds_lowVersionCompatablity(SkeletonGraphic& graphic);

    /// The largest size of the bounds' shape that fits into the rectangle.
    static Vector2 PreserveAspectRatio(const Rect& rect, const Rect& skeletonBounds);

protected:
    void OnStart() override { Initialize(false); }
    void OnUpdate() override;

private:
    bool isInitialized = false;
};

} // namespace Ondrel::Infrastructure::Skeleton
