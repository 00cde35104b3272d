/*
 * Takes enabled components through two lists. They wait among the newcomers, then pass to the
 * started ones, which the update phases walk. A disabled one is skipped there until the cleanup
 * phase drops it, after carrying out the destructions asked for.
 */
#include "engine/Scene/ComponentRunner.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"

namespace Engine {

ComponentRunner::ComponentRunner() {
    phases.Add(FrameLoop::On(Phase::Platform, [this] { StartNewcomers(); }));
    phases.Add(FrameLoop::On(Phase::FixedUpdate, [this] { Dispatch(&Component::OnFixedUpdate); }));
    phases.Add(FrameLoop::On(Phase::Update, [this] { Dispatch(&Component::OnUpdate); }));
    phases.Add(FrameLoop::On(Phase::LateUpdate, [this] { Dispatch(&Component::OnLateUpdate); }));
    phases.Add(FrameLoop::On(Phase::Cleanup, [this] { CleanUp(); }));
}

ComponentRunner& ComponentRunner::Instance() {
    return ProcessWide<ComponentRunner>();
}

void ComponentRunner::Enlist(Component& component) {
    // One that is switched off and on again before the cleanup is still listed, so it isn't
    // entered twice.
    if (!std::exchange(component.isListed, true))
        newcomers.push_back(Shared(component));
}

void ComponentRunner::StartNewcomers() {
    // An `OnStart` may enable further components, which land in the emptied list and are taken in
    // the next round.
    while (!newcomers.empty()) {
        for (const auto& component : std::exchange(newcomers, {})) {
            component->isListed = component->isRunning;
            if (!component->isRunning)
                continue;
            started.push_back(component);
            if (!std::exchange(component->isStarted, true))
                Log::Guarded([&] { component->OnStart(); });
        }
    }
}

void ComponentRunner::Dispatch(void (Component::*callback)()) {
    StartNewcomers();
    // Enabling a component in a callback adds to `newcomers` only, so `started` doesn't change
    // under this loop.
    for (const auto& component : started)
        if (component->isRunning)
            Log::Guarded([&] { ((*component).*callback)(); });
}

void ComponentRunner::DropDisabled() {
    // Freeing a component can wake others, so that waits until the list is in order.
    std::vector<std::shared_ptr<Component>> dropped;
    std::erase_if(started, [&](const auto& component) {
        component->isListed = component->isRunning;
        if (!component->isRunning)
            dropped.push_back(component);
        return !component->isRunning;
    });
}

void ComponentRunner::CleanUp() {
    while (!newcomers.empty() || !doomed.empty()) {
        // An object doomed twice, or already destroyed with its parent, gives an empty handle here
        // and is passed over.
        for (const Ref<SceneObject>& object : std::exchange(doomed, {}))
            if (object)
                object->DestroyNow();
        StartNewcomers();
    }
    DropDisabled();
}

} // namespace Engine
