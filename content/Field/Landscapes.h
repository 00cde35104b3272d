#pragma once

#include "content/Field/World.h"

namespace Content {

enum class Landscape { Meadow, Orchard, Marsh, Snow };

/// Makes the object show one of these, drawn at random, around its own position on the path.
void BuildLandscapes(SceneObject& root, const std::vector<Landscape>& landscapes);

} // namespace Content
