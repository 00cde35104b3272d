#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

/// The map of whichever section is selected. Its stones are named "Level_1" and so on.
void BuildMapScreen(Engine::SceneObject& root);

} // namespace Content
