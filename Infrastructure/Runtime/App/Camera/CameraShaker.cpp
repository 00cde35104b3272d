/*
 * Switches camera shake on and off by setting both noise gains of the shot that is live at the
 * moment of the call. The shot is looked up afresh each time, from the main camera through its
 * brain, and nothing is remembered between calls.
 */
#include "Infrastructure/Runtime/App/Camera/CameraShaker.h"

#include "engine/Async/Waits.h"
#include "engine/Graphics/Camera.h"

namespace Vastrum::Timeline::Skeleton {
namespace {

void SetShakeGain(float gain) {
    if (CameraNoise* noise = CameraShaker::ActiveVirtualCameraShakeComponent()) {
        noise->amplitudeGain = gain;
        noise->frequencyGain = gain;
    }
}

} // namespace

VirtualCamera* CameraShaker::ActiveVirtualCamera() {
    const Camera* camera = Camera::Main();
    const CameraBrain* brain = camera ? camera->Owner().Find<CameraBrain>() : nullptr;
    return brain ? brain->ActiveVirtualCamera() : nullptr;
}

CameraNoise* CameraShaker::ActiveVirtualCameraShakeComponent() {
    const VirtualCamera* shot = ActiveVirtualCamera();
    return shot ? shot->Owner().Find<CameraNoise>() : nullptr;
}

void CameraShaker::StartShakingCamera() {
    SetShakeGain(1);
}

void CameraShaker::StopShakingCamera() {
    SetShakeGain(0);
}

Task<> CameraShaker::ShakeCamera(Seconds duration) {
    StartShakingCamera();
    co_await Delay(duration);
    // Stopping repeats the lookup, so it acts on whichever shot is live after the wait.
    StopShakingCamera();
}

} // namespace Vastrum::Timeline::Skeleton
