#pragma once

#include "content/Kit/Node.h"

namespace Content {

void BuildBetaClubScreen(SceneObject& root);

/// The button that leads to the club, for a column or a row. It is there only for those to whom the club is offered.
Kit::Node AddBetaClubEntry(Kit::Node parent);

} // namespace Content
