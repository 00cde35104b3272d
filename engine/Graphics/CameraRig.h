#pragma once

#include "engine/Scene/SceneObject.h"

namespace Engine {

/// Where on the screen the followed object is kept, in parts of the screen's width and height from the bottom left.
struct CameraFraming {
    float screenX = 0.5f;
    float screenY = 0.5f;
};

/// A shot that the real camera takes over; see `CameraBrain`.
class VirtualCamera : public Component {
public:
    /// Without anything to follow, the shot is centred on its own object.
    Ref<Transform> follow;
    CameraFraming framing;

    /// Where a camera with a view of this size must stand, with the shake of a `CameraNoise` on this object.
    Vector2 CameraPosition(Vector2 viewSize) const;
};

/// Shakes the virtual camera on its object, in game time.
class CameraNoise : public Component {
public:
    /// At a gain of 1 the shake reaches this far, in world units.
    float amplitude = 0.12f;
    float amplitudeGain = 0;
    float frequencyGain = 0;

    Vector2 Offset() const;

protected:
    void OnUpdate() override;

private:
    float time = 0;
};

/// Moves the camera on its object to the active virtual camera's shot.
class CameraBrain : public Component {
public:
    /// The first one that is active and enabled, or null.
    VirtualCamera* ActiveVirtualCamera() const;

protected:
    void OnStart() override { TakeShot(); }
    void OnLateUpdate() override { TakeShot(); }

private:
    void TakeShot();
};

} // namespace Engine
