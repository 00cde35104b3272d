/*
 * Works out where the active virtual camera's shot puts the real camera and moves it there,
 * keeping its z. The shake is added to the position on each call and never stored in it, so it
 * cannot build up.
 */
#include "engine/Graphics/CameraRig.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Graphics/Camera.h"
#include "engine/Scene/ActiveComponents.h"

#include <glm/trigonometric.hpp>

namespace Engine {
namespace {

// Two waves for each axis, in radians a second. They share no beat, so the shake never looks like a swing.
constexpr Vector2 SlowWaves{23, 29};
constexpr Vector2 QuickWaves{53, 41};

} // namespace

Vector2 VirtualCamera::CameraPosition(Vector2 viewSize) const {
    // With `screenX` at 0.75 and a view 20 wide, the camera stands 5 to the left of what it
    // follows.
    const Vector2 fromCenter = (Vector2{framing.screenX, framing.screenY} - 0.5f) * viewSize;
    const Vector2 position = follow ? Vector2(follow->Position()) - fromCenter : Vector2(GetTransform().Position());
    const auto* noise = Owner().Find<CameraNoise>();
    return noise ? position + noise->Offset() : position;
}

Vector2 CameraNoise::Offset() const {
    return (glm::sin(SlowWaves * time) + glm::sin(QuickWaves * time)) / 2.0f * amplitude * amplitudeGain;
}

void CameraNoise::OnUpdate() {
    // Adding up scaled time lets `frequencyGain` change in mid-shake without a jump in the waves.
    time += Time::Delta().count() * frequencyGain;
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return FirstActiveComponent<VirtualCamera>();
}

void CameraBrain::TakeShot() {
    if (const VirtualCamera* shot = ActiveVirtualCamera()) {
        const Vector2 position = shot->CameraPosition(Owner().Get<Camera>().ViewSize());
        GetTransform().SetPosition({position, GetTransform().Position().z});
    }
}

} // namespace Engine
