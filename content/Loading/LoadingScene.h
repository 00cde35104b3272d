#pragma once

#include "engine/Scene/SceneObject.h"

namespace Vastrum::Zephrane::App::Levels {
class SceneInitializationTaskRunner;
}

namespace Content {

void BuildLoadingScene(Engine::SceneObject& root);

/// Starts rasterising the loading screen before it is asked for.
void PrepareLoadingScene();

/// Has the loading screen melt away over the scene as it starts. Every scene calls this or `RevealAfter`.
void Reveal(Engine::SceneObject& scene);

/// The same, once the task is done.
void RevealAfter(Engine::SceneObject& scene, Vastrum::Zephrane::App::Levels::SceneInitializationTaskRunner& task);

} // namespace Content
