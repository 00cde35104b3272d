#pragma once

#include "engine/Async/Task.h"
#include "engine/Scene/Object.h"

#include <string>

namespace Engine {

class SceneObject;
class Transform;

/// A piece of behaviour on a scene object; see `SceneObject::Add`.
///
/// Callbacks come in the order in which they are declared below. An error in one is logged and goes no further.
class Component : public Object {
public:
    /// The object that this is on. Raises `MissingReferenceError` once this has been destroyed.
    SceneObject& Owner() const;
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value);

    /// Whether it is between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Readies what would stall the first frame that shows it. Loading a scene or a template waits for this.
    virtual Task<> Prepare() { return Task<>::Completed(); }

protected:
    /// In an editor only, once the builder has set the fields.
    virtual void OnValidate() {}

    /// Once, when the object is first active in a scene, before any component that came with it is enabled.
    virtual void OnCreated() {}

    virtual void OnEnable() {}

    /// Once, after the first `OnEnable`: before its first update, and before the frame is drawn.
    virtual void OnStart() {}

    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

    /// Also when the object is switched off or destroyed.
    virtual void OnDisable() {}

    /// Only after `OnCreated`. Whatever is destroyed along with this can still be reached.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class ComponentRunner;

    void EnsureCreated();

    /// Enables or disables it, as its own flag and its object's now ask.
    void SyncRunning();

    SceneObject* owner = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isListed = false;
};

} // namespace Engine
