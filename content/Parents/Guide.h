#pragma once

#include "content/Kit/Node.h"

namespace Content {

/// Fills a panel with a scrolling account of what the game teaches, stores and sends.
void AddParentsGuide(Kit::Node panel);

} // namespace Content
