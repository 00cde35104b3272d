/*
 * Declares the builder of the dialog that asks for a rating.
 */
#pragma once

#include "engine/Scene/SceneObject.h"

namespace Content {

void BuildRatingDialog(Engine::SceneObject& root);

} // namespace Content
