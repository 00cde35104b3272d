#pragma once

#include "engine/Scene/Transform.h"

/// Follows the main camera by a share of its every move, which makes the object seem far away.
class SkyParallaxEffects final : public Engine::Component {
public:
    /// At 0 the object stands still in the world, and at 1 on the screen.
    float followSpeedCoefficient = 0;

private:
    void OnStart() override;
    void Follow();

    Engine::Ref<Engine::Transform> camera;
    Engine::Vector3 lastCameraPosition{0};
};
