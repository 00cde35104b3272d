/*
 * Makes a copy of a colour with a different alpha, leaving the caller's colour as it was.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/Base/Color.h"

namespace Vastrum::Infrastructure::Extensions::ColorExtensions {

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

} // namespace Vastrum::Infrastructure::Extensions::ColorExtensions
