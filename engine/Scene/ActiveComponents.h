#pragma once

#include "engine/Base/ProcessWide.h"
#include "engine/Scene/Scenes.h"

#include <algorithm>

namespace Engine {

/// Every `T` that is active and enabled, parents before their children. The scenes are searched only after a change.
template <std::derived_from<Component> T>
std::vector<T*> ActiveComponents() {
    struct Search {
        std::optional<std::uint64_t> version;
        std::vector<T*> found;
    };
    auto& search = ProcessWide<Search>();
    if (search.version != SceneObject::HierarchyVersion()) {
        search.found.clear();
        for (const SceneObject* root : Scenes::Roots())
            std::ranges::copy(root->FindAllInChildren<T>(), std::back_inserter(search.found));
        search.version = SceneObject::HierarchyVersion();
    }
    std::vector<T*> active = search.found;
    std::erase_if(active, [](const T* component) { return !component->IsActiveAndEnabled(); });
    return active;
}

template <std::derived_from<Component> T>
T* FirstActiveComponent() {
    const std::vector<T*> active = ActiveComponents<T>();
    return active.empty() ? nullptr : active.front();
}

} // namespace Engine
