#pragma once

#include "engine/Text/Math/Box.h"
#include "engine/Text/Math/Markup.h"

namespace Engine {

/// Sets a row of mathematics as a school book does, with the digits of the current `Writing`.
MathBox Typeset(const MathMarkup::Row& row);

} // namespace Engine
