#pragma once

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InSine, InOutSine, InOutCubic, OutBack, OutElastic };

/// How far a movement has come at `fraction` of its time: exactly 0 at 0 and 1 at 1, and perhaps beyond in between.
float Eased(Ease ease, float fraction);

} // namespace Engine
