#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

/// Has the scene ask a player whose language is Arabic, once, which digits they read.
void AddDigitsQuestion(Engine::SceneObject& scene);

} // namespace Content
