#pragma once

#include "game/Levels/Math/Components/Shooter/Characters/PlayerController.h"

namespace Content {

/// Makes the object the keeper of a level, with the star-launcher's shot and all the sounds.
Ondrel::KeltorMath::Problems::PlayerController& BuildKeeper(Engine::SceneObject& root);

} // namespace Content
