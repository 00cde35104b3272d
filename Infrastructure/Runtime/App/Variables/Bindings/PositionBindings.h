#pragma once

#include "Infrastructure/Runtime/App/Variables/Global/GlobalVariable.h"
#include "engine/Scene/SceneObject.h"

// These work from their start until their object is destroyed, enabled or not. Positions are in the world.
namespace Vastrum::Infrastructure::App::Variables::Bindings {

using PositionVariable = Infrastructure::Variables::GlobalVectorVariable;

class SynchronizePositionFromVariable : public Component {
public:
    /// Without one, the target stays where it is.
    std::shared_ptr<PositionVariable> source;
    Ref<Transform> target;

private:
    void OnStart() override;
};

class SynchronizePositionToVariable : public Component {
public:
    Ref<Transform> target;
    std::shared_ptr<PositionVariable> variable;

private:
    void OnStart() override;
};

/// Writes the point of the world behind a part of the interface. That point is found once and then moves with the
/// main camera; when that camera is gone, the variable keeps its last value.
class SynchronizeUIPositionToVariable : public Component {
public:
    Ref<Transform> target;
    std::shared_ptr<PositionVariable> variable;

private:
    void OnStart() override;

    Vector3 initialCameraPosition{0};
    Vector3 objectPosition{0};
};

} // namespace Vastrum::Infrastructure::App::Variables::Bindings
