#pragma once

#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonComponent.h"
#include "core/StateManagment/StateMachine.h"

namespace Vastrum::Infrastructure::Scene {

class IDirection {
public:
    virtual ~IDirection() = default;

    /// 1 for the facing that walks towards larger x, and -1 for the other.
    virtual int Multiplier() const = 0;
};

/// On a state of a facing state machine: turns the skeleton when that state is entered.
class SkeletonDirection : public Component, public Ondrel::Core::StateManagment::IStateEnterHandler, public IDirection {
public:
    Ref<Runtime::SkeletonExtensions::SkeletonComponent> animationComponent;

    /// Whether this facing is the mirror image of the skeleton as it is drawn.
    bool flipX = false;
    int multiplier = 1;

    int Multiplier() const override { return multiplier; }

    void OnEnterState() override {
        float& scale = animationComponent->GetSkeleton().scale.x;
        scale = flipX ? -std::abs(scale) : std::abs(scale);
    }
};

} // namespace Vastrum::Infrastructure::Scene
