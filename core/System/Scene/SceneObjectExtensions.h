#pragma once

#include "core/Prelude.h"
#include "engine/Scene/SceneObject.h"

namespace Ondrel::Core::SceneObjectExtensions {

/// The direct children, in a list that stays as it is while the tree changes.
std::vector<Ref<SceneObject>> GetChildren(const SceneObject& parent);

/// The first `T` of every direct child that has one.
template <class T>
std::vector<Ref<T>> GetChildren(const SceneObject& parent) {
    std::vector<Ref<T>> components;
    for (const auto& child : parent.Children())
        if (T* component = child->Find<T>())
            components.emplace_back(component);
    return components;
}

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.Find<T>();
    return existing ? *existing : object.Add<T>();
}

/// A child that has to be created stands at the world's origin.
SceneObject& GetOrCreateChildObject(SceneObject& parent, const std::string& childName);

void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive);
void DisableAll(const std::vector<Ref<SceneObject>>& objects);

/// For example "/Canvas/Panel/Title".
std::string GetScenePath(const SceneObject& object);

} // namespace Ondrel::Core::SceneObjectExtensions
