/*
 * Declares the call that fills a root with the home screen.
 */
#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

void BuildHomeScreen(Engine::SceneObject& root);

} // namespace Content
