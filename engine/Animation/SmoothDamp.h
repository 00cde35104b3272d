#pragma once

#include "engine/Base/Clock.h"
#include "engine/Base/Geometry.h"

namespace Engine {

/// One step of a critically damped spring, which never passes its target. `velocity` is carried from step to step.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, Seconds smoothTime, float maxSpeed,
                   Seconds delta);

} // namespace Engine
