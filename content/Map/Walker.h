#pragma once

#include "content/Kit/Node.h"

namespace Content {

/// The keeper, who walks whenever the node is moved, and otherwise waits at the back of the stone under it.
Kit::Node AddWalker(Kit::Node parent);

} // namespace Content
