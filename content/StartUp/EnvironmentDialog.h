/*
 * Declares the builder of the dialog that asks for an environment.
 */
#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

void BuildEnvironmentDialog(Engine::SceneObject& root);

} // namespace Content
