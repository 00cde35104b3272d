#pragma once

#include "content/Field/World.h"

// The effects that are given back as objects are switched off, and play once when they are switched on.
namespace Content {

enum class Burst { Leaves, Bubbles, Confetti };

/// A hit grumkin's end: a flash, a puff, flying scraps and the skull that floats off.
SceneObject& AddBurst(SceneObject& parent, Burst burst, Vector2 center);

/// Dust and a jolt, for something that falls on the ground.
SceneObject& AddThud(SceneObject& parent);

/// Has the object shed sparks for this long, each time it is switched on.
void AddSparkTrail(SceneObject& object, Seconds duration);

} // namespace Content
