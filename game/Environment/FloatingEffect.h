#pragma once

#include "engine/Base/Clock.h"
#include "engine/Scene/Transform.h"

/// Lets the target rise and sink without end, between where it stands and `height` above this object.
class FloatingEffect final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;

    /// In the world's units, which on a canvas are pixels.
    float height = 0.1f;

    /// The time that one way takes.
    Engine::Seconds speed{5};

private:
    void OnStart() override;
};
