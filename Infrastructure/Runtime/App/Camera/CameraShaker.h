#pragma once

#include "core/Prelude.h"
#include "engine/Graphics/CameraRig.h"

namespace Vastrum::Timeline::Skeleton {

/// Shakes the main camera's shot while it is enabled. Without a shot that can shake, all of this does nothing.
class CameraShaker : public Component {
public:
    static VirtualCamera* ActiveVirtualCamera();
    static CameraNoise* ActiveVirtualCameraShakeComponent();

    static void StartShakingCamera();
    static void StopShakingCamera();

    /// For this much game time.
    static Task<> ShakeCamera(Seconds duration);

private:
    void OnEnable() override { StartShakingCamera(); }
    void OnDisable() override { StopShakingCamera(); }
};

} // namespace Vastrum::Timeline::Skeleton
