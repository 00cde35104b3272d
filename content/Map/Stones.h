#pragma once

#include "content/Kit/Node.h"

namespace Content {

/// The stone of a level that can be played: the next one, or one that has been won.
void BuildOpenStone(SceneObject& root);

/// It only shakes its head.
void BuildLockedStone(SceneObject& root);

} // namespace Content
