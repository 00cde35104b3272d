/*
 * Declares the function that builds the club's joining dialog on a given root object.
 */
#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

void BuildJoinForm(Engine::SceneObject& root);

} // namespace Content
