#pragma once

#include "engine/Scene/SceneObject.h"

/// More than a level ever shows at once: scenery, the keeper and ten grumkins, bursts, a problem and the keypad.
void BuildCrowdedLevel(Engine::SceneObject& root);
