/*
 * Defines a fully transparent white as a shared compile-time constant.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/Base/Color.h"

namespace Vastrum::Infrastructure::Colors {

inline constexpr Color TransparentColor{1, 1, 1, 0};

} // namespace Vastrum::Infrastructure::Colors
