/*
 * Declares the builder that turns an object into the grumkin dialog.
 */
#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

void BuildGrumkinSelectionDialog(Engine::SceneObject& root);

} // namespace Content
