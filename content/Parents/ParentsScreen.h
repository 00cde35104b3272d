#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

/// Every way into it must lead through the parent gate, since its own buttons do not ask again.
void BuildParentsScreen(Engine::SceneObject& root);

} // namespace Content
