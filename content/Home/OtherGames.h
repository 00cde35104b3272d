#pragma once

#include "content/Kit/Node.h"

namespace Content {

/// A round button, named "games", that offers the maker's other games. It hides itself where they have no store pages.
void AddOtherGamesButton(Kit::Node parent);

} // namespace Content
