#pragma once

#include "content/Kit/Node.h"

namespace Content {

/// The game's title, between the player's settings and the doors for grown-ups.
void AddHomeHeader(Kit::Node page);

} // namespace Content
