#pragma once

#include "content/Kit/Node.h"
#include "engine/Animation/Spline.h"

namespace Content {

/// Paints a hue's country into a scroll view's content, and makes that as wide as the country. Gives the winding path
/// through it, which is long enough for so many stones. One seed always gives the same path and scenery.
Spline& AddLandscape(Kit::Node content, Tone hue, int numberOfStones, unsigned seed);

} // namespace Content
