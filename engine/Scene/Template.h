#pragma once

#include "engine/Scene/Scenes.h"

namespace Engine {

/// A recipe for a tree of objects. Copies are the same template; a default one is empty.
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;

    const std::string& Name() const;

    /// An instance that never enters a scene, from which to read the components' authored values.
    const SceneObject& Prototype() const;

    /// A new instance outside any scene, which comes to life once it is given a parent inside one.
    std::shared_ptr<SceneObject> Build() const;

private:
    struct Recipe {
        std::string name;
        Builder build;
        std::shared_ptr<SceneObject> prototype;
    };

    Recipe& GetRecipe() const;

    std::shared_ptr<Recipe> recipe;
};

/// A new instance below `parent`. If that is active, its components are created and enabled before this returns.
SceneObject& Instantiate(const Template& original, SceneObject& parent = Scenes::Active());

/// A new instance at the top of the active scene, standing at `position` before any of its callbacks run.
SceneObject& Instantiate(const Template& original, Vector3 position);

} // namespace Engine
