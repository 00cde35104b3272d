#pragma once

#include "core/Components/BaseComponent.h"
#include "core/StateManagment/StateMachine.h"
#include "engine/Scene/PositionConstraint.h"

namespace Vastrum::Infrastructure::Scene {

/// Keeps a constraint enabled while it is active itself.
class ActivatePositionConstraint : public Ondrel::Core::BaseComponent {
public:
    Ref<PositionConstraint> constraint;

protected:
    Task<> OnActivate() override {
        Switch(true);
        co_return;
    }

    void OnDeactivate() override { Switch(false); }

private:
    void Switch(bool isOn) const {
        if (constraint)
            constraint->SetEnabled(isOn);
    }
};

/// Puts the target where the source is, every frame.
class PositionSynchronizer : public Component {
public:
    Ref<Transform> source;
    Ref<Transform> target;

protected:
    void OnUpdate() override { target->SetPosition(source->Position()); }
};

/// On a state: brings the target here when that state is entered.
class SetPosition : public Component, public Ondrel::Core::StateManagment::IStateEnterHandler {
public:
    Ref<Transform> target;

    void OnEnterState() override { target->SetPosition(GetTransform().Position()); }
};

/// These only mark an object for whoever builds the scene.
class PositionMarker : public Component {};
class ViewPointMarker : public Component {};

} // namespace Vastrum::Infrastructure::Scene
