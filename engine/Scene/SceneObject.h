#pragma once

#include "engine/Base/Clock.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class Include { ActiveOnly, Inactive };

/// What an object that changes its parent holds on to.
enum class Retain { LocalPose, WorldPose };

/// A node of a scene: a name, a transform, components and children. Its parent owns it.
///
/// Components get no callbacks until their object is active in a scene, so a builder can wire a whole tree in peace.
class SceneObject final : public Object {
public:
    /// A new object outside any scene. `Scenes::Active().AddChild` makes one inside.
    static std::shared_ptr<SceneObject> Create(std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag;

    Transform& GetTransform() const { return *transform; }

    bool IsActive() const { return isActive; }
    void SetActive(bool value);

    /// Whether it and all above it are switched on, in a scene that has been activated.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }

    /// Null at the top of a scene.
    SceneObject* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }

    /// The root of its scene or, outside any scene, the top of its tree.
    const SceneObject& Root() const { return parent ? parent->Root() : *this; }

    void SetParent(SceneObject& newParent, Retain retain = Retain::LocalPose);

    /// The direct children, in order. Walk a copy if the walk may add or move any.
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children; }
    SceneObject& AddChild(std::string childName);
    SceneObject* FindChild(std::string_view childName) const;

    /// Moves it among its siblings; an index beyond the last means the last.
    void SetSiblingIndex(std::size_t index);

    /// Adds a component. On an object that is already active it is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... arguments) {
        const auto component = std::make_shared<T>(std::forward<Args>(arguments)...);
        Attach(component);
        return *component;
    }

    /// All components but the transform, in the order in which they were added.
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// The same, but raises `MissingReferenceError` if there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        return found ? *found : throw MissingReferenceError(typeid(T));
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        CollectOwn(all);
        return all;
    }

    /// Looks on this object and all below it, parents before their children.
    template <class T>
    std::vector<T*> FindAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> all;
        Visit(include, [&](const SceneObject& object) { object.CollectOwn(all); });
        return all;
    }

    template <class T>
    T* FindInChildren(Include include = Include::ActiveOnly) const {
        const std::vector<T*> all = FindAllInChildren<T>(include);
        return all.empty() ? nullptr : all.front();
    }

    /// Looks on this object and then upwards.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    /// Runs the validation hooks of all components here and below, if the engine is an editor.
    void Validate() const;

    /// Completes when all components here and below are prepared; see `Component::Prepare`.
    Task<> Prepare() const;

    /// Changes whenever any object is switched, moved in its tree, given a component or destroyed: a key for caches.
    static std::uint64_t HierarchyVersion();

private:
    friend class ComponentRunner;
    friend class SceneKeeper;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    template <class T>
    void CollectOwn(std::vector<T*>& all) const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
    }

    void Visit(Include include, const std::function<void(const SceneObject&)>& visit) const;
    void Attach(const std::shared_ptr<Component>& component);
    void Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<std::shared_ptr<Component>>& affected);
    void DestroyNow();
    void DoomTree();
    void KillTree();

    SceneObject* parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children;
    std::vector<std::shared_ptr<Component>> components;
    std::shared_ptr<Transform> transform = std::make_shared<Transform>();
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isSceneRoot = false;
    bool isBeingDestroyed = false;
};

/// Destroys the object and all below it at the end of the frame. Destroying it again does nothing.
void Destroy(SceneObject& object);

/// The same after this much game time.
void Destroy(SceneObject& object, Seconds delay);

} // namespace Engine
