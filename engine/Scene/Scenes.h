#pragma once

#include "engine/Scene/SceneObject.h"

#include <array>

namespace Engine {

/// Fills in an empty object: the root of a scene, or an instance of a template.
using Builder = std::function<void(SceneObject& root)>;

enum class Activation { OnLoad, HeldBack };

/// A scene that has been built and prepared.
class SceneInstance {
public:
    explicit SceneInstance(std::shared_ptr<SceneObject> root) : root(std::move(root)) {}

    const std::string& Name() const { return root->name; }

    /// Puts it in the place of the active scene, at the beginning of the next frame.
    Task<> Activate() const;

private:
    std::shared_ptr<SceneObject> root;
};

/// One scene is active at a time, beside the objects that survive every load.
namespace Scenes {

/// The root of the active scene. It bears the scene's name, and its children have no `Parent`.
SceneObject& Active();

/// The root of the objects that survive a load.
SceneObject& Persistent();

/// Both roots, the active scene's first.
std::array<SceneObject*, 2> Roots();

/// Moves the object, with all below it, to where loads do not reach it.
void DontDestroyOnLoad(SceneObject& object);

/// Builds the scene at the beginning of the next frame and waits until it is prepared, while the active one runs on.
Task<SceneInstance> Load(std::string name, Builder build, Activation activation = Activation::OnLoad);

/// Emitted with the root of a scene that has become active, after its components are enabled and before they start.
const Signal<SceneObject>& Loaded();

/// Destroys everything at once, the survivors too. Only for use between frames, when the program ends.
void UnloadAll();

} // namespace Scenes
} // namespace Engine
