/*
 * Decides when a component is created, enabled and disabled, by comparing its own flag and its
 * object's activity with the state it was last put in.
 */
#include "engine/Scene/Component.h"

#include "engine/Base/Log.h"
#include "engine/Scene/ComponentRunner.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

SceneObject& Component::Owner() const {
    return owner ? *owner : throw MissingReferenceError(typeid(*this));
}

Transform& Component::GetTransform() const {
    return Owner().GetTransform();
}

const std::string& Component::Name() const {
    return Owner().name;
}

void Component::SetEnabled(bool value) {
    isEnabled = value;
    SyncRunning();
}

void Component::EnsureCreated() {
    // The exchange comes last, so a component on an inactive object stays unmarked and gets its
    // call once the object is active.
    if (owner && owner->IsActiveInHierarchy() && !std::exchange(isCreated, true))
        Log::Guarded([this] { OnCreated(); });
}

void Component::SyncRunning() {
    EnsureCreated();
    const bool shouldRun = isEnabled && owner && owner->IsActiveInHierarchy();
    // The new state is stored before the callback runs, so a callback that syncs again doesn't
    // repeat this change.
    if (std::exchange(isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        ComponentRunner::Instance().Enlist(*this);
    Log::Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

} // namespace Engine
