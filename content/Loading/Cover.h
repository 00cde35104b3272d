#pragma once

#include "engine/Base/Color.h"
#include "engine/Scene/SceneObject.h"

namespace Content {

inline constexpr Engine::Color CoverColor = Engine::Color::Hex(0x2B2F5B);

/// Makes the object a screenful of night, over every screen and dialog, with the keeper on the road along its foot.
/// Gives the place for a picture, 900 by 640. No part of it takes the pointer.
Engine::SceneObject& BuildCover(Engine::SceneObject& root);

} // namespace Content
