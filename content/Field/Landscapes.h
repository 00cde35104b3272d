#pragma once

#include "content/Field/World.h"

namespace Content {

enum class Landscape { Meadow, Orchard, Marsh, Snow };

/// What stands in every landscape, and is dressed to suit the one that shows.
struct LandscapeProps {
    std::vector<Ref<SpriteRenderer>> lit;
    std::vector<Ref<SpriteRenderer>> snowCaps;
};

/// Makes the object show one of these, drawn at random, around its own position on the path.
void BuildLandscapes(SceneObject& root, const std::vector<Landscape>& landscapes, const LandscapeProps& props);

} // namespace Content
