/*
 * Declares the builders that fill a root with a level's closing dialogs.
 */
#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

void BuildWinDialog(Engine::SceneObject& root);
void BuildLoseDialog(Engine::SceneObject& root);

} // namespace Content
