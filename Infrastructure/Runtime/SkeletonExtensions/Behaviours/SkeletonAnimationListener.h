#pragma once

#include "core/Prelude.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"

namespace Vastrum::Timeline::Skeleton {

/// Logs what happens on a skeleton's tracks, from its start until it is destroyed.
class SkeletonAnimationListener : public Component {
public:
    Ref<SkeletonAnimation> skeletonAnimation;
    bool animationStart = true;
    bool animationEnd = true;
    bool animationInterrupt = true;
    bool animationDispose = true;

    static void Log(bool condition, std::string_view stage, const TrackEntry& trackEntry);

protected:
    void OnStart() override;
};

} // namespace Vastrum::Timeline::Skeleton
