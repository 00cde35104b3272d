#pragma once

#include "core/Prelude.h"
#include "engine/Graphics/CameraRig.h"

namespace Ondrel::Core::CameraFramingExtensions {

/// Where the followed object is kept, from -1 at the left edge of the screen to 1 at the right.
constexpr float GetBodyScreenOffsetX(const CameraFraming& framing) {
    return framing.screenX * 2 - 1;
}

} // namespace Ondrel::Core::CameraFramingExtensions
