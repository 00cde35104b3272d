#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

void BuildStartUpScene(Engine::SceneObject& root);

/// The title, for as long as start-up waits for the network.
void BuildStartUpCover(Engine::SceneObject& root);

} // namespace Content
