#pragma once

#include "engine/Scene/SceneObject.h"

namespace Engine {

/// Gives components their start and their updates, and carries out destruction, all in step with the frame loop.
class ComponentRunner {
public:
    ComponentRunner();
    static ComponentRunner& Instance();

    /// Takes on a component that has been enabled. It is dropped again once it is found disabled.
    void Enlist(Component& component);

    void DestroyAtEndOfFrame(SceneObject& object) { doomed.emplace_back(object); }

private:
    void StartNewcomers();
    void Dispatch(void (Component::*callback)());
    void DropDisabled();
    void CleanUp();

    std::vector<std::shared_ptr<Component>> newcomers;
    std::vector<std::shared_ptr<Component>> started;
    std::vector<Ref<SceneObject>> doomed;
    CompositeDisposable phases;
};

} // namespace Engine
