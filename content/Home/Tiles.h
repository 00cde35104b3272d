#pragma once

#include "content/Kit/Node.h"

namespace Content {

/// A grid with a tile for every section, as high as it needs to be. A tile's button is named after its section's id.
Kit::Node AddSectionTiles(Kit::Node parent);

} // namespace Content
