#pragma once

#include "engine/Scene/Template.h"

namespace Content {

void BuildParentGate(Engine::SceneObject& root);

/// For the buttons that bring up the gate by themselves.
Engine::Template ParentGateTemplate();

} // namespace Content
