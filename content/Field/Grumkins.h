#pragma once

#include "engine/Scene/Template.h"

namespace Content {

/// How far the nose of any grumkin is ahead of its object. The object stands behind the middle of the figure, so that
/// most of a grumkin shows as soon as its object is at the edge of the view.
inline constexpr float GrumkinReach = 2.1f;

/// One template for each kind of grumkin.
std::vector<Engine::Template> GrumkinTemplates();

} // namespace Content
