#pragma once

#include "content/Kit/Node.h"

namespace Content {

/// The pause button in the screen's corner, and the panel that it opens.
void AddPause(SceneObject& scene, Kit::Node screen);

/// Nothing at or below the node can be seen or used during a pause. It stays active, so its routines merely wait.
void HideWhilePaused(Kit::Node node);

} // namespace Content
