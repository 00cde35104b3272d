/*
 * Takes snapshots of children, finds or creates a child by name, switches lists of objects on and
 * off, and builds paths.
 */
#include "core/System/Scene/SceneObjectExtensions.h"

namespace Ondrel::Core::SceneObjectExtensions {

std::vector<Ref<SceneObject>> GetChildren(const SceneObject& parent) {
    std::vector<Ref<SceneObject>> children;
    children.reserve(parent.Children().size());
    for (const auto& child : parent.Children())
        children.emplace_back(*child);
    return children;
}

SceneObject& GetOrCreateChildObject(SceneObject& parent, const std::string& childName) {
    if (SceneObject* existing = parent.FindChild(childName))
        return *existing;
    const auto child = SceneObject::Create(childName);
    // Attaching with the world pose kept leaves the new child where it was created, wherever the
    // parent stands.
    child->SetParent(parent, Retain::WorldPose);
    return *child;
}

void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(isActive);
}

void DisableAll(const std::vector<Ref<SceneObject>>& objects) {
    SetActive(objects, false);
}

// Recurses up to the root, whose missing parent contributes an empty string. Title under a root
// named Panel gives "/Panel/Title".
std::string GetScenePath(const SceneObject& object) {
    return (object.Parent() ? GetScenePath(*object.Parent()) : "") + "/" + object.name;
}

} // namespace Ondrel::Core::SceneObjectExtensions
