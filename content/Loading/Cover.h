#pragma once

#include "content/Kit/Node.h"

namespace Content {

/// Makes the object a screenful of night, over every screen and dialog, with the keeper on the road along its foot.
/// Gives the place for a picture, 900 by 640. No part of it takes the pointer.
Kit::Node BuildCover(SceneObject& root);

} // namespace Content
