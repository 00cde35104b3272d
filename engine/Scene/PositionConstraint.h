#pragma once

#include "engine/Scene/Transform.h"

namespace Engine {

/// While enabled, keeps its object where the source is, after all that moves in a frame has moved.
class PositionConstraint : public Component {
public:
    Ref<Transform> source;

protected:
    void OnLateUpdate() override {
        if (source)
            GetTransform().SetPosition(source->Position());
    }
};

} // namespace Engine
